#!/usr/bin/env python3
"""How often a hide of a given quality wins the runner rounds, measured.

Plays ROUNDS runner rounds from round index 1 (the tutorial counted as done)
for each seed 1..SEEDS, headless, with the built-in player hiding as HIDE says
("perfect": the area where its disguise scores highest; "zero": at once where
it stands, match value 0; "best": the best free area), and prints how many
rounds were won and lost at each match value, in all and per round index.

Usage: scripts/measure-balance.py HIDEAWAY HIDE [SEEDS [ROUNDS]]
       e.g. scripts/measure-balance.py build/src/app/hideaway perfect 20 10
"""
import collections
import json
import subprocess
import sys
import tempfile

START = [
    {"cmd": "ads", "fill": False},
    {"cmd": "wait", "for": {"active": "PopupGDPR"}, "timeout": 1},
    {"cmd": "tap", "path": "PopupGDPR/Panel/BtnAgree"},
    {"cmd": "wait", "for": {"game": "LobbyHome"}, "timeout": 10},
    {"cmd": "prefs", "op": "set", "key": "IsTutorialDone", "type": "int", "value": 1},
    {"cmd": "prefs", "op": "set", "key": "IsHowToPlaySeen", "type": "int", "value": 1},
    {"cmd": "restart"},
    {"cmd": "ads", "fill": False},
    {"cmd": "wait", "for": {"game": "LobbyHome"}, "timeout": 10},
]


def play(game, hide, seed, rounds, totals, per_round):
    with tempfile.TemporaryDirectory() as data:
        process = subprocess.Popen([game, "--headless", "--control", "--data-dir", data, "--seed", str(seed)],
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

        def command(line):
            process.stdin.write(json.dumps(line) + "\n")
            process.stdin.flush()
            answer = json.loads(process.stdout.readline())
            if not answer.get("ok", True):
                raise RuntimeError(f"seed {seed}: {line} answered {answer}")
            return answer

        try:
            for line in START:
                command(line)
            command({"cmd": "autoplay", "on": True, "hide": hide})
            for _ in range(rounds):
                command({"cmd": "wait", "for": {"round": "HideAndSeek"}, "timeout": 120})
                hidden = command({"cmd": "state"})
                command({"cmd": "wait", "for": {"round": "End"}, "timeout": 120})
                ended = command({"cmd": "state"})
                outcome = "lost" if "Player" in ended["hunter"]["huntList"] else "won"
                key = (hidden["player"]["matchValue"], outcome)
                totals[key] += 1
                per_round[int(hidden["wallet"]["RunnerRoundIndex"])][key] += 1
                command({"cmd": "wait", "for": {"game": "LobbyHome"}, "timeout": 120})
        finally:
            process.stdin.close()
            process.wait()


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    game, hide = sys.argv[1], sys.argv[2]
    seeds = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 10
    totals, per_round = collections.Counter(), collections.defaultdict(collections.Counter)
    for seed in range(1, seeds + 1):
        play(game, hide, seed, rounds, totals, per_round)
    describe = lambda counts: ", ".join(f"match {m} {o} {n}" for (m, o), n in sorted(counts.items()))
    print(f"{hide}: {sum(totals.values())} rounds: {describe(totals)}")
    for index in sorted(per_round):
        print(f"  round {index}: {describe(per_round[index])}")


if __name__ == "__main__":
    main()
