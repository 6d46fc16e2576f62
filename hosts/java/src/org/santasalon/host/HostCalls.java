package org.santasalon.host;

import java.util.ArrayList;
import java.util.List;

/** Every call the core makes into the host, in order: "name" or "name:argument". */
public final class HostCalls {
    private static final List<String> calls = new ArrayList<>();

    private HostCalls() {}

    static synchronized void record(String name) {
        calls.add(name);
    }

    static synchronized void record(String name, String argument) {
        calls.add(name + ":" + argument);
    }

    /** The calls since the last take, which are then forgotten. */
    static synchronized List<String> take() {
        List<String> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }
}
