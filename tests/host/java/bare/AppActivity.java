package com.brivanta.quorbit;

// A host that lacks every method, or has it with another signature.
public class AppActivity {
    public static int getStore() { return 1; }

    static void load() { System.load(System.getProperty("game")); }
}
