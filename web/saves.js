// The game's data directory (preferences, the event store, the log, rendered
// pictures) lives on IndexedDB: mounted and read back before main runs, and
// written back after every frame in which a save changed, so that a closed
// tab loses nothing the game has committed.
var SAVES = '/saves';  // the game's data directory is SAVES + '/hideaway' (XDG_DATA_HOME)
var savesWritten = null, savesFlushing = false, savesAgain = false;  // null: not read back yet

// Size and time of every saved file but the log: a commit changes one of them
// (SQLite rewrites the store and removes its journal).
function savesSignature() {
  var parts = [];
  (function walk(dir) {
    FS.readdir(dir).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = dir + '/' + name, stat = FS.stat(path);
      if (FS.isDir(stat.mode)) walk(path);
      else if (name !== 'log.txt') parts.push(path + ':' + stat.size + ':' + stat.mtime.getTime());
    });
  })(SAVES);
  return parts.join('|');
}

function flushSaves() {
  if (savesFlushing) { savesAgain = true; return; }
  savesFlushing = true;
  FS.syncfs(false, function (error) {
    savesFlushing = false;
    if (error) console.warn('saves: cannot write the progress to IndexedDB: ' + error);
    if (savesAgain) { savesAgain = false; flushSaves(); }
  });
}

Module['preRun'] = [].concat(Module['preRun'] || [], function mountSaves() {
  ENV['XDG_DATA_HOME'] = SAVES;
  FS.mkdir(SAVES);
  FS.mount(IDBFS, {}, SAVES);
  addRunDependency('saves');
  FS.syncfs(true, function (error) {
    if (error) console.warn('saves: cannot read the saved progress from IndexedDB (' + error + '); starting fresh');
    savesWritten = savesSignature();
    removeRunDependency('saves');
  });
});

var pageAfterFrame = Module['postMainLoop'];
Module['postMainLoop'] = function () {
  if (pageAfterFrame) pageAfterFrame();
  if (savesWritten === null) return;
  var now = savesSignature();
  if (now === savesWritten) return;
  savesWritten = now;
  flushSaves();
};
// True while progress is still on its way to IndexedDB.
Module['savesPending'] = function () { return savesFlushing || savesAgain; };
addEventListener('pagehide', function () { if (savesWritten !== null) flushSaves(); });
