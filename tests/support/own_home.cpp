// Every program built for the tests runs in a home of its own: before main() a fresh temporary
// folder becomes HOME and each XDG folder, and it goes at the end. What the desktop's dialogs
// remember (their last folder), the font caches and the runtime folder land there, never in
// the user's home, and no test program finds what another one left. Programs it starts
// inherit the same home.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {
struct OwnHome {
    QTemporaryDir dir{QDir::tempPath() + "/ostrel-home-XXXXXX"};
    OwnHome()
    {
        if (!dir.isValid()) {
            std::fprintf(stderr, "cannot make a home folder for the test: %s\n", qPrintable(dir.errorString()));
            std::exit(1);
        }
        const struct {
            const char* variable;
            const char* folder;
        } places[] = {{"HOME", ""},
                      {"XDG_CONFIG_HOME", "/.config"},
                      {"XDG_CACHE_HOME", "/.cache"},
                      {"XDG_DATA_HOME", "/.local/share"},
                      {"XDG_STATE_HOME", "/.local/state"},
                      {"XDG_RUNTIME_DIR", "/runtime"}};
        for (const auto& place : places) {
            const QString path = dir.path() + place.folder;
            QDir().mkpath(path);
            qputenv(place.variable, QFile::encodeName(path));
        }
        // The desktop refuses a runtime folder that others may enter.
        QFile::setPermissions(dir.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

const OwnHome ownHome;
}  // namespace
