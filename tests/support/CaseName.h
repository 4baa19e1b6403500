#pragma once
// Names each case of a parameterised suite after its row's `name`:
// INSTANTIATE_TEST_SUITE_P(Rows, Suite, ValuesIn(kRows), test::CaseName());
#include <string>

#include <gtest/gtest.h>

namespace test {

struct CaseName {
  template <class Row>
  std::string operator()(const testing::TestParamInfo<Row>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace test
