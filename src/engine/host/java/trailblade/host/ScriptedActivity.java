package trailblade.host;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * A host activity for tests and scenarios: it offers every method the game calls on its host,
 * answers with values the test sets, records each call with its arguments, throws from the
 * methods the test names, and can report a watched rewarded video from a thread of its own.
 */
public class ScriptedActivity {
    private final Map<String, String> answers = new HashMap<>();
    private final Set<String> throwing = new HashSet<>();
    private final List<String[]> calls = new ArrayList<>();
    private boolean recording = true;
    private long rewardDelayMillis = -1;
    // What the game was last handed and last handed over, held weakly: once the game has let
    // go of them, a collection clears these.
    private WeakReference<String> lastAnswer = new WeakReference<>(null);
    private WeakReference<String> lastArgument = new WeakReference<>(null);

    // The test's controls.

    public synchronized void answer(String method, String value) {
        answers.put(method, value);
    }

    public synchronized void throwOn(String method) {
        throwing.add(method);
    }

    /** Off: calls are still answered but no longer kept, for long runs of calls. */
    public synchronized void setRecording(boolean on) {
        recording = on;
    }

    /** After this many milliseconds "openVideo" reports success from a new thread; below 0 never. */
    public synchronized void setRewardDelay(long millis) {
        rewardDelayMillis = millis;
    }

    public synchronized int callCount() {
        return calls.size();
    }

    /** Call {@code index}'s method and arguments, joined by the unit separator U+001F. */
    public synchronized String callText(int index) {
        return String.join("\u001f", calls.get(index));
    }

    public synchronized void clearCalls() {
        calls.clear();
    }

    /**
     * Sends a message to the game from a new thread after {@code delayMillis} and returns that
     * thread. A send the game refuses is kept in {@link #lastSendFailure}.
     */
    public Thread sendLater(String object, String method, String arg, long delayMillis) {
        Thread sender = new Thread(() -> {
            try {
                if (delayMillis > 0) Thread.sleep(delayMillis);
                GamePlayer.sendMessage(object, method, arg);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            } catch (RuntimeException e) {
                synchronized (this) {
                    sendFailure = e.toString();
                }
            }
        }, "host message " + method);
        sender.start();
        return sender;
    }

    /** Sends from a new thread and waits until it has been sent; "" or why the game refused it. */
    public String sendFromOwnThread(String object, String method, String arg) throws InterruptedException {
        synchronized (this) {
            sendFailure = "";
        }
        sendLater(object, method, arg, 0).join();
        return lastSendFailure();
    }

    /**
     * Sends the message from a new thread again and again until the game refuses one; {@link
     * #awaitRefusal} waits for that thread.
     */
    public synchronized void sendUntilRefused(String object, String method) {
        sendFailure = "";
        repeatedSender = new Thread(() -> {
            try {
                while (true) GamePlayer.sendMessage(object, method, null);
            } catch (RuntimeException e) {
                synchronized (this) {
                    sendFailure = e.toString();
                }
            }
        }, "host messages " + method);
        repeatedSender.start();
    }

    /** Why the game refused the repeated sender's message, once it has. */
    public String awaitRefusal() throws InterruptedException {
        Thread sender;
        synchronized (this) {
            sender = repeatedSender;
        }
        if (sender != null) sender.join();
        return lastSendFailure();
    }

    public synchronized String lastSendFailure() {
        return sendFailure;
    }

    /** True once nothing outside Java holds the last string answered or received. */
    public boolean stringsReleased() throws InterruptedException {
        for (int attempt = 0; attempt < 20; ++attempt) {
            System.gc();
            synchronized (this) {
                if (lastAnswer.get() == null && lastArgument.get() == null) return true;
            }
            Thread.sleep(10);
        }
        return false;
    }

    // The host methods the game calls.

    public int getStatus() {
        return intAnswer(enter("getStatus"));
    }

    public boolean getAdProj() {
        return boolAnswer(enter("getAdProj"));
    }

    public boolean getReward() {
        return boolAnswer(enter("getReward"));
    }

    public String getChannel() {
        return stringAnswer(enter("getChannel"));
    }

    public String getRuanZhu() {
        return stringAnswer(enter("getRuanZhu"));
    }

    public int getAge() {
        return intAnswer(enter("getAge"));
    }

    public int getPlan() {
        return intAnswer(enter("getPlan"));
    }

    public void exit() {
        enter("exit");
    }

    public void moreGame() {
        enter("moreGame");
    }

    public void clickYS() {
        enter("clickYS");
    }

    public void openDialog(String title, String text) {
        received(text);
        enter("openDialog", title, text);
    }

    public void showTip(String text) {
        received(text);
        enter("showTip", text);
    }

    public void wuchu() {
        enter("wuchu");
    }

    public void changeState(int state) {
        enter("changeState", Integer.toString(state));
    }

    public void openVideo() {
        enter("openVideo");
        long delay;
        synchronized (this) {
            delay = rewardDelayMillis;
        }
        if (delay >= 0) sendLater("RewardNode", "RewardSuccess", null, delay);
    }

    // Inside.

    private String sendFailure = "";
    private Thread repeatedSender;

    /** Records the call, fails it when the test said so, and gives the method's answer. */
    private synchronized String enter(String method, String... args) {
        if (recording) {
            String[] call = new String[args.length + 1];
            call[0] = method;
            System.arraycopy(args, 0, call, 1, args.length);
            calls.add(call);
        }
        if (throwing.contains(method)) throw new IllegalStateException("the host's " + method + " failed on purpose");
        return answers.get(method);
    }

    private synchronized void received(String text) {
        lastArgument = new WeakReference<>(text);
    }

    private static int intAnswer(String value) {
        if (value == null || value.isEmpty()) return 0;
        return Integer.parseInt(value.trim());
    }

    private static boolean boolAnswer(String value) {
        return "true".equals(value) || "True".equals(value) || "1".equals(value);
    }

    private synchronized String stringAnswer(String value) {
        if (value == null) return null;
        // A fresh object each time, so that whether the game lets go of it can be seen.
        String fresh = new String(value);
        lastAnswer = new WeakReference<>(fresh);
        return fresh;
    }
}
