// Creates a database with every area's tables: mkschema <database> <source folder>
#include "platform/db/Schema.h"
#include "platform/rtl/Exception.h"
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: mkschema <banco de dados>\n");
        return 2;
    }
    try {
        Db::BuildSchema(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
