// Under Node the game reads the process's environment as a native program does (where its
// assets are, XDG_DATA_HOME for the store).
Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
  Object.assign(ENV, process.env);
}]);
