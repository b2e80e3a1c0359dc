#include "Bench.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace
{

struct Entry {
    const char* name;
    Bench::Function function;
};

std::vector<Entry>& registry()
{
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

Bench::Registrar::Registrar(const char* name, Function function)
{
    registry().push_back({name, function});
}

void Bench::report(const char* name, double value, const char* unit)
{
    std::printf("BENCH %s %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

// Runs every benchmark, or those whose name contains the first argument.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* filter = argc > 1 ? argv[1] : nullptr;
    for (const Entry& e : registry()) {
        if (filter && !std::strstr(e.name, filter))
            continue;
        e.function();
    }
    return 0;
}
