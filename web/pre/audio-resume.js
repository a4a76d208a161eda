// SDL's browser audio asks the runtime to resume its audio context at the page's first
// gesture (browsers start it suspended); this toolchain's runtime has no such function, so the
// page's program brings its own.
function autoResumeAudioContext(context) {
  ['keydown', 'mousedown', 'touchstart', 'pointerdown'].forEach(function (type) {
    document.addEventListener(type, function resume() {
      if (context.state === 'suspended') context.resume();
      document.removeEventListener(type, resume);
    }, { capture: true, passive: true });
  });
}
