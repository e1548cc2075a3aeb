// settings_writer FILE SECTION COUNT
// Waits for the end of stdin (so that every writer starts together), then writes the keys
// K0..K<COUNT-1> and a counter into SECTION, one locked update per step, and reads each step
// back. Exits 0 when every read saw what was written.
#include "platform/desktop/inifile.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 64;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString section = QString::fromLocal8Bit(argv[2]);
    const int count = std::stoi(argv[3]);
    std::string go;
    std::getline(std::cin, go);
    try {
        desktop::IniFile ini(path);
        for (int j = 0; j < count; ++j) {
            const QString key = QStringLiteral("K%1").arg(j);
            const QString value = QStringLiteral("%1-%2").arg(section).arg(j);
            ini.writeStrings(section, {{key, value}, {QStringLiteral("Contador"), QString::number(j)}});
            if (ini.readString(section, key) != value || ini.readString(section, "Contador") != QString::number(j)) {
                std::fprintf(stderr, "%s: step %d not read back\n", argv[2], j);
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[2], e.what());
        return 2;
    }
    return 0;
}
