package trailblade.host;

/**
 * The game's face toward the host activity, as the engine's Android player gives it: the
 * activity registers itself here, the game fetches it again for every call, and the host sends
 * its messages to named scene objects through {@link #sendMessage}.
 */
public final class GamePlayer {
    private static volatile Object currentActivity;

    private GamePlayer() {}

    /** The activity the game calls now, or null before one has registered. */
    public static Object currentActivity() {
        return currentActivity;
    }

    public static void setCurrentActivity(Object activity) {
        currentActivity = activity;
    }

    /**
     * Runs operation {@code method} of the scene object named {@code object} at the game's next
     * frame, with {@code arg} as its one argument, or none when {@code arg} is null. Any thread
     * may call it. Throws IllegalStateException when no game is running to receive it.
     */
    public static native void sendMessage(String object, String method, String arg);
}
