/*
 * Holds the service providers and the settings from services.txt. The constructor installs the
 * local providers, then reads "name = value" lines; a file that cannot be opened leaves the
 * settings empty.
 */
#include "services/outside/Outside.h"

#include <fstream>

#include "engine/Engine.h"
#include "engine/platform/Browser.h"
#include "services/outside/LocalProviders.h"

namespace game {
namespace {

std::string Trimmed(const std::string& text) {
    // The \r matters for files with Windows line ends, where getline leaves it on the value.
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

Outside& Outside::Get() {
    static PerRun<Outside> outside;
    return *outside;
}

Outside::Outside() {
    UseLocalProviders(*this);
    std::ifstream file(App::ShippedDataDir() / "services.txt");
    for (std::string line; std::getline(file, line);) {
        const std::size_t equals = line.find('=');
        // Only the first '=' divides the line, so "a = b=c" gives "a" the value "b=c".
        if (equals == line.npos || line.starts_with('#')) continue;
        // A repeated name takes its last value.
        settings[Trimmed(line.substr(0, equals))] = Trimmed(line.substr(equals + 1));
    }
}

std::string Outside::Setting(const std::string& name) {
    return Get().settings[name];
}

void Outside::OpenLink(const std::string& address) {
    if (!address.empty()) OpenInBrowser(address);
}

}  // namespace game
