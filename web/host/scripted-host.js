// A host for tests and scenarios, in JavaScript: it offers every method the game calls on its
// host with the types the Android activity gives them, answers with values the test sets,
// records each call with its arguments as text, throws from the methods the test names, and can
// report a watched rewarded video a while after it was asked for. It is the JavaScript twin of
// the Java scripted activity.
(function (global) {
  'use strict';

  function intAnswer(value) {
    if (value === undefined || value === '') return 0;
    const n = Number(String(value).trim());
    if (!Number.isInteger(n)) throw new Error('the answer "' + value + '" is not an integer');
    return n;
  }

  function boolAnswer(value) {
    return value === 'true' || value === 'True' || value === '1';
  }

  class TrailbladeScriptedHost {
    constructor() {
      this.answers = new Map();
      this.throwing = new Set();
      this.calls = [];
      // After this many milliseconds "openVideo" reports success; below 0 never.
      this.rewardDelayMs = -1;
      // The object the game's reward receiver sits on.
      this.rewardReceiver = 'RewardNode';
      this.game = null;
    }

    // The game's side, handed over when the game starts talking to this host.
    attach(game) { this.game = game; }

    // The test's controls.
    answer(method, value) { this.answers.set(String(method), String(value)); }
    throwOn(method) { this.throwing.add(String(method)); }
    setRewardDelay(ms) { this.rewardDelayMs = Number(ms); }
    recordedCalls() { return this.calls.map((c) => c.slice()); }
    clearCalls() { this.calls = []; }
    sendMessage(object, method, arg) {
      if (!this.game) throw new Error('no game is attached to this host');
      this.game.sendMessage(object, method, arg === undefined ? null : arg);
    }

    // The host methods the game calls.
    getStatus() { return intAnswer(this.enter('getStatus')); }
    getAdProj() { return boolAnswer(this.enter('getAdProj')); }
    getReward() { return boolAnswer(this.enter('getReward')); }
    getChannel() { return this.enter('getChannel') ?? ''; }
    getRuanZhu() { return this.enter('getRuanZhu') ?? ''; }
    getAge() { return intAnswer(this.enter('getAge')); }
    getPlan() { return intAnswer(this.enter('getPlan')); }
    exit() { this.enter('exit'); }
    moreGame() { this.enter('moreGame'); }
    clickYS() { this.enter('clickYS'); }
    openDialog(title, text) { this.enter('openDialog', title, text); }
    showTip(text) { this.enter('showTip', text); }
    wuchu() { this.enter('wuchu'); }
    changeState(state) { this.enter('changeState', state); }
    openVideo() {
      this.enter('openVideo');
      if (this.rewardDelayMs >= 0)
        setTimeout(() => this.sendMessage(this.rewardReceiver, 'RewardSuccess'), this.rewardDelayMs);
    }

    // Records the call, fails it when the test said so, and gives the method's answer.
    enter(method, ...args) {
      this.calls.push([method, ...args.map(String)]);
      if (this.throwing.has(method)) throw new Error("the host's " + method + ' failed on purpose');
      return this.answers.get(method);
    }
  }

  global.TrailbladeScriptedHost = TrailbladeScriptedHost;
})(typeof globalThis !== 'undefined' ? globalThis : this);
