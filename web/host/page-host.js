// The page's host: what the Android activity is to the game on a phone, the page is to it in
// a browser. It answers the same methods by name with the same types, shows tips and dialogs
// over the canvas, plays a rewarded "video" (a countdown the player can sit through or close),
// and sends "RewardSuccess" back to the game's reward receiver when it was watched to the end.
//
// Its answers are settings of the page: window.trailbladeHostSettings, or the URL parameters
// channel, reward, age; otherwise those the game gives off a device.
(function (global) {
  'use strict';

  const params = new URLSearchParams(global.location ? global.location.search : '');
  const defaults = { status: 0, adProj: true, reward: true, channel: 'xiaomi', age: 8, plan: 0, videoSeconds: 5 };

  function setting(name) {
    const given = global.trailbladeHostSettings || {};
    if (given[name] !== undefined) return given[name];
    const raw = params.get(name);
    if (raw === null) return defaults[name];
    if (typeof defaults[name] === 'boolean') return raw === 'true' || raw === '1';
    if (typeof defaults[name] === 'number') return Number.parseInt(raw, 10) || 0;
    return raw;
  }

  function say(zh, en) {
    const lang = global.trailblade ? (global.trailblade.ask('pref', 'lang') === 'en' ? 'en' : 'zh') : 'zh';
    return lang === 'en' ? en : zh;
  }

  function overlay(build) {
    const shade = document.createElement('div');
    shade.className = 'overlay';
    const panel = document.createElement('div');
    panel.className = 'panel';
    shade.appendChild(panel);
    build(panel, () => shade.remove());
    document.body.appendChild(shade);
    return shade;
  }

  function button(panel, text, onClick) {
    const b = document.createElement('button');
    b.textContent = text;
    b.addEventListener('click', onClick);
    panel.appendChild(b);
    return b;
  }

  function paragraph(panel, text, tag) {
    const p = document.createElement(tag || 'p');
    p.textContent = text;
    panel.appendChild(p);
    return p;
  }

  class TrailbladePageHost {
    constructor() {
      this.game = null;
      this.states = [];
      this.rewardReceiver = 'RewardNode';
    }

    attach(game) { this.game = game; }

    getStatus() { return setting('status'); }
    getAdProj() { return setting('adProj'); }
    getReward() { return setting('reward'); }
    getChannel() { return String(setting('channel')); }
    getRuanZhu() {
      // The game's own copyright holder, from the settings it ships with.
      try {
        return JSON.parse(Module.FS.readFile('/assets/config/bridge.json', { encoding: 'utf8' })).copyrightHolder || '';
      } catch (e) {
        return '';
      }
    }
    getAge() { return setting('age'); }
    getPlan() { return setting('plan'); }

    exit() {
      overlay((panel) => {
        paragraph(panel, say('游戏已退出', 'The game has closed'));
        button(panel, say('再玩一次', 'Play again'), () => location.reload());
      });
      Module.pauseMainLoop && Module.pauseMainLoop();
    }
    moreGame() { this.showTip(say('更多游戏敬请期待', 'More games are coming')); }
    clickYS() {
      this.openDialog(say('隐私政策', 'Privacy'),
                      say('本游戏只在本机浏览器中保存进度，不收集任何个人信息。',
                          'This game keeps its progress in this browser only and collects no personal data.'));
    }
    openDialog(title, text) {
      overlay((panel, close) => {
        paragraph(panel, title, 'h3');
        paragraph(panel, text);
        button(panel, say('确定', 'OK'), close);
      });
    }
    showTip(text) {
      const toast = document.createElement('div');
      toast.className = 'toast';
      toast.textContent = text;
      document.body.appendChild(toast);
      setTimeout(() => toast.remove(), 2000);
    }
    wuchu() {}
    changeState(state) {
      this.states.push(state);
      global.dispatchEvent(new CustomEvent('trailblade-state', { detail: state }));
    }
    openVideo() {
      let left = setting('videoSeconds');
      overlay((panel, close) => {
        paragraph(panel, say('奖励视频', 'Rewarded video'), 'h3');
        const counter = paragraph(panel, '');
        const show = () => { counter.textContent = say('还剩 ' + left + ' 秒', left + ' s left'); };
        show();
        const timer = setInterval(() => {
          left -= 1;
          show();
          if (left > 0) return;
          clearInterval(timer);
          close();
          if (this.game) this.game.sendMessage(this.rewardReceiver, 'RewardSuccess', null);
        }, 1000);
        // Closed before the end: no reward, and no message, as on the device.
        button(panel, say('关闭', 'Close'), () => {
          clearInterval(timer);
          close();
        });
      });
    }
  }

  global.TrailbladePageHost = TrailbladePageHost;
})(typeof globalThis !== 'undefined' ? globalThis : this);
