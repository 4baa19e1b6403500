// Phone browsers start an AudioContext only inside a user gesture, and a
// touchstart is not one: resume SDL's context when a touch or a click ends.
['touchend', 'pointerup', 'keydown', 'mousedown'].forEach(function (type) {
  addEventListener(type, function () {
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (context && context.state === 'suspended') context.resume();
  }, true);
});
