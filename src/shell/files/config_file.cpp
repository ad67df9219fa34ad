/*
 * Turns the configuration text into a record, or into the defaults as a whole when it cannot be
 * used.
 */
#include "shell/files/config_file.h"

#include "base/json_mapper.h"
#include "base/log.h"

namespace shell {

ConfigFile ConfigFile::FromText(std::string_view text) {
    try {
        const auto config = base::ParseRecord<ConfigFile>(text);
        if (!IsKnown(config.defaultLanguage)) {
            // Thrown as a JsonError so that the handler below treats an unknown language like a
            // parse failure.
            throw base::JsonError("\"defaultLanguage\" names no language");
        }
        base::LogInfo("配置文件读取成功 {}", LanguageName(config.defaultLanguage));
        return config;
    } catch (const base::JsonError& error) {
        base::LogWarning("config.json is unusable, so the defaults apply: {}", error.what());
        return Default();
    }
}

}  // namespace shell
