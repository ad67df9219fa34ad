package emberline.host;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Properties;

/**
 * Stands in for the Android activity that hosts the game. Where a phone would ask its user for a
 * permission, the answer here is yes. Answers are kept in "permissions.properties" in the data
 * folder; write "denied" there to play a user who refused for good.
 */
public final class GameActivity {
    private static final String GRANTED = "granted";
    private static final String DENIED = "denied";

    private static GameActivity current;

    private final Path dataFolder;
    private final Path permissionFile;
    private final Properties permissions = new Properties();

    private GameActivity(Path dataFolder) throws IOException {
        this.dataFolder = dataFolder;
        permissionFile = dataFolder.resolve("permissions.properties");
        if (Files.isRegularFile(permissionFile)) {
            try (InputStream input = Files.newInputStream(permissionFile)) {
                permissions.load(input);
            }
        }
    }

    /** Called once by the engine, before anything else. */
    public static void launch(String dataFolder) throws IOException {
        current = new GameActivity(Path.of(dataFolder));
    }

    public static GameActivity current() {
        return current;
    }

    /** Calls an operation of a node, on the main thread, in the next frame. Safe on any thread. */
    public static native void sendMessage(String node, String operation, String text);

    public Path dataFolder() {
        return dataFolder;
    }

    public boolean hasPermission(String permission) {
        return GRANTED.equals(permissions.getProperty(permission));
    }

    public boolean mayAskFor(String permission) {
        return !DENIED.equals(permissions.getProperty(permission));
    }

    /** Returns when the user has answered. */
    public void askFor(String permission) {
        if (mayAskFor(permission)) {
            permissions.setProperty(permission, GRANTED);
            savePermissions();
        }
    }

    /** The user grants there whatever they had refused. */
    public void openSettings() {
        permissions.replaceAll((permission, state) -> GRANTED);
        savePermissions();
    }

    private void savePermissions() {
        try {
            try (OutputStream output = PrivateFiles.open(permissionFile, false)) {
                permissions.store(output, null);
            }
        } catch (IOException error) {
            // The answer holds for this run, and the next one asks again.
            System.err.println("The permissions were not saved: " + error);
        }
    }
}
