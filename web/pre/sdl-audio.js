// SDL's browser audio calls two runtime functions that this toolchain's runtime (Debian's
// Emscripten 3.1.6) does not give it: one to resume the audio context at the page's first
// gesture (browsers start it suspended), and dynCall, through which its audio callback reaches
// the game. The page's program brings both.
function autoResumeAudioContext(context) {
  ['keydown', 'mousedown', 'touchstart', 'pointerdown'].forEach(function (type) {
    document.addEventListener(type, function resume() {
      if (context.state === 'suspended') context.resume();
      document.removeEventListener(type, resume);
    }, { capture: true, passive: true });
  });
}

function dynCall(signature, pointer, args) {
  return getWasmTableEntry(pointer).apply(null, args || []);
}
