package emberline.host;

import static java.nio.file.StandardOpenOption.APPEND;
import static java.nio.file.StandardOpenOption.CREATE;
import static java.nio.file.StandardOpenOption.TRUNCATE_EXISTING;
import static java.nio.file.StandardOpenOption.WRITE;

import java.io.IOException;
import java.io.OutputStream;
import java.nio.channels.Channels;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.Set;

/**
 * Writes in the data folder as the rest of the program does: the folders and files that it makes
 * there are their owner's alone, since they name the player.
 */
public final class PrivateFiles {
    private PrivateFiles() {}

    /** Opens the file for writing, at its end or from its start, and makes it and its folders. */
    public static OutputStream open(Path file, boolean append) throws IOException {
        Files.createDirectories(file.toAbsolutePath().getParent(),
            PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------")));
        return Channels.newOutputStream(Files.newByteChannel(file,
            Set.of(CREATE, WRITE, append ? APPEND : TRUNCATE_EXISTING),
            PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------"))));
    }
}
