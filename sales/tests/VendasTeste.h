#pragma once
// A test on its own database with statements run on the test's connection and committed at once.
#include "platform/db/Db.h"
#include "tests/support/TestHelpers.h"
#include <QString>

namespace VendasTeste {

class TVendasTeste : public TestSupport::TSessaoTest {
protected:
    int Linhas(const QString &tabela) { return Valor(QStringLiteral("select count(*) from ") + tabela).toInt(); }
};

} // namespace VendasTeste
