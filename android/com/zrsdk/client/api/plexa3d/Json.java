package com.zrsdk.client.api.plexa3d;

import java.util.List;
import java.util.StringJoiner;
import java.util.regex.MatchResult;
import java.util.regex.Pattern;

/** The little JSON that the stand-in needs; the JDK brings none. */
final class Json {
    private static final Pattern WORD = Pattern.compile("[\\w.]+");

    private Json() {}

    /** A flat object, from keys that alternate with texts or integers. */
    static String object(Object... members) {
        StringJoiner text = new StringJoiner(",", "{", "}");
        for (int i = 0; i < members.length; i += 2) {
            text.add(value(members[i]) + ":" + value(members[i + 1]));
        }
        return text.toString();
    }

    /** The items of an array of dotted names. */
    static List<String> words(String array) {
        return WORD.matcher(array).results().map(MatchResult::group).toList();
    }

    private static String value(Object value) {
        if (!(value instanceof String text)) {
            return String.valueOf(value);
        }
        StringBuilder quoted = new StringBuilder("\"");
        for (char c : text.toCharArray()) {
            boolean isPlain = c >= ' ' && c != '"' && c != '\\';
            quoted.append(isPlain ? String.valueOf(c) : String.format("\\u%04x", (int) c));
        }
        return quoted.append('"').toString();
    }
}
