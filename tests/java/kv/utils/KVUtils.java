package kv.utils;

/** The least Java side there can be: it sends back what it is sent. */
public final class KVUtils {
    private static final int EXIT = 16;
    private static final int CUSTOM_EVENT = 56;
    private static final int SYSTEM_UPTIME = 80;
    private static final int OS_FULL_NAME = 106;

    static {
        System.load(System.getProperty("hollimo.library"));
    }

    private static native void cppcallback(int result, String text, int type);

    public static void cpp_actionvoid(int action, String data) {
        if (action == EXIT) {
            cppcallback(0, null, EXIT);
        } else {
            cppcallback(0, "java," + action + " 收到 " + data, CUSTOM_EVENT);
        }
    }

    public static void cpp_actionvoid_callback(int action, int tag, String data) {
        cppcallback(tag, "回答 " + data, action);
    }

    public static String cpp_action_retstring(int action, String data) {
        if (action == SYSTEM_UPTIME) throw new IllegalStateException("no clock");
        if (action == OS_FULL_NAME) return null;
        return data.codePointCount(0, data.length()) + " 个字 " + data;
    }
}
