package com.vqm.faultine;

import emberline.host.GameActivity;
import emberline.host.Journal;
import emberline.host.PrivateFiles;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Instant;

/**
 * Stands in for the crash reporter. It uploads nothing: once it is initialised, reports go to
 * "crash-reports.log" in the data folder.
 */
public final class Faultine {
    /** An error in every frame must not fill the disk, so the file starts over at this size. */
    private static final long MAX_FILE_SIZE = 1 << 20;

    private static Path reportFile;
    private static String appVersion = "NA";
    private static String channelId = "NA";
    private static String userId = "NA";

    private Faultine() {}

    public static synchronized void initWithNativeHandleUserspaceSig(
        GameActivity activity, String appKey) {
        Journal.note("initWithNativeHandleUserspaceSig", appKey);
        reportFile = activity.dataFolder().resolve("crash-reports.log");
    }

    public static void enableDebug() {
        Journal.note("enableDebug");
    }

    public static void setLogging(int lines) {
        Journal.note("setLogging", lines);
    }

    public static void setFlushOnlyOverWiFi(boolean only) {
        Journal.note("setFlushOnlyOverWiFi", only);
    }

    public static synchronized void setAppVersion(String version) {
        Journal.note("setAppVersion", version);
        appVersion = version;
    }

    public static synchronized void setChannelID(String id) {
        Journal.note("setChannelID", id);
        channelId = id;
    }

    public static synchronized void setUserIdentifier(String id) {
        Journal.note("setUserIdentifier", id);
        userId = id;
    }

    public static synchronized void sendScriptException(String message, String trace)
        throws IOException {
        Journal.note("sendScriptException", message, trace);
        if (reportFile == null) {
            return;
        }
        String report = String.format("%s version=%s channel=%s user=%s%n%s%n  at %s%n",
            Instant.now(), appVersion, channelId, userId, message, trace);
        boolean isFull = Files.exists(reportFile) && Files.size(reportFile) > MAX_FILE_SIZE;
        try (OutputStream output = PrivateFiles.open(reportFile, !isFull)) {
            output.write(report.getBytes(StandardCharsets.UTF_8));
        }
    }
}
