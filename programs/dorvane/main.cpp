// Dorvane: the synchronizer and point-of-sale program.
#include "foundation/connection/Util.Conexao.h"
#include "foundation/connection/Util.Enum.h"
#include "foundation/log/Util.LogArquivo.h"
#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

namespace {
const char *const kVersao = "1.0.0.1";

void escreve(FILE *f, const QString &texto)
{
    std::fprintf(f, "%s\n", texto.toLocal8Bit().constData());
    std::fflush(f);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Util::Enum::setTextoVersao(QString::fromLatin1(kVersao));
    auto &log = Util::LogArquivo::RetornaLogArquivo();
    int codigo = 0;
    try {
        auto &conexao = Util::Conexao::TConexao::get();
        if (!conexao.getConn()) {
            const QString msg = QStringLiteral("Banco de dados não encontrado: configure o Caminho.ini, o Caminho.dir "
                                               "ou o registro ao lado do programa.");
            log.Erro(QString(), msg);
            escreve(stderr, msg);
            codigo = 1;
        } else {
            const Rtl::TDateTime data = conexao.DataServidor();
            escreve(stdout, QStringLiteral("Data e hora do servidor: %1 %2")
                                .arg(data.ToQDate().toString(QStringLiteral("dd/MM/yyyy")), conexao.HoraServidor()));
        }
    } catch (const std::exception &e) {
        log.ErroExcecao(QString(), e);
        escreve(stderr, Rtl::ExceptionMessage(e));
        codigo = 1;
    }
    Util::Conexao::TConexao::Finaliza();
    log.Flush();
    return codigo;
}
