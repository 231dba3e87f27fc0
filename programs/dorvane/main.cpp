// Dorvane: the synchronizer and point-of-sale program.
//   dorvane                      connects to the database and shows the server's date and time
//   dorvane --visualizar FILE    opens a finished report's page file in the print preview
// Qt's own options (-platform, -style...) may come anywhere. SIGTERM, SIGINT and SIGHUP end it within seconds,
// its log flushed, even while it is busy.
#include "foundation/connection/Util.Conexao.h"
#include "foundation/helpers/Util.Enum.h"
#include "foundation/log/Util.LogArquivo.h"
#include "foundation/print/PFPrev.h"
#include "platform/db/Db.h"
#include "platform/os/Signals.h"
#include "platform/rtl/Exception.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {
const char *const kVersao = "1.0.0.1";

void escreve(FILE *f, const QString &texto)
{
    std::fprintf(f, "%s\n", texto.toLocal8Bit().constData());
    std::fflush(f);
}

int mostraDataServidor()
{
    auto &log = Util::LogArquivo::RetornaLogArquivo();
    auto &conexao = Util::Conexao::TConexao::get();
    if (!conexao.getConn()) {
        const QString msg = QStringLiteral("Banco de dados não encontrado: configure o Caminho.ini, o Caminho.dir "
                                           "ou o registro ao lado do programa.");
        log.Erro(QString(), msg);
        escreve(stderr, msg);
        return 1;
    }
    const Rtl::TDateTime data = conexao.DataServidor();
    escreve(stdout,
            QStringLiteral("Data e hora do servidor: %1 %2")
                .arg(data.ToQDate().toString(QStringLiteral("dd/MM/yyyy")), conexao.HoraServidor()));
    return 0;
}

int visualiza(const QString &arquivo)
{
    // The report settings are saved when a database is configured; the preview works without one.
    Db::TConnection *conn = nullptr;
    try {
        conn = Util::Conexao::TConexao::get().getConn();
    } catch (const std::exception &e) {
        Util::LogArquivo::RetornaLogArquivo().AlertaExcecao(QString(), e);
    }
    if (!PFPrev::ShowPreview(arquivo, conn)) {
        escreve(stderr, QStringLiteral("Não foi possível abrir o arquivo de páginas %1.").arg(arquivo));
        return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    Os::EncerraPorSinal([](int sinal) {
        auto &log = Util::LogArquivo::RetornaLogArquivo();
        log.Alerta(QString(),
                   QStringLiteral("Programa encerrado pelo sinal %1 (%2).")
                       .arg(sinal)
                       .arg(QString::fromLocal8Bit(strsignal(sinal))));
        log.Flush();
    });
    bool visualizar = false;
    for (int i = 1; i < argc; ++i)
        visualizar = visualizar || std::strcmp(argv[i], "--visualizar") == 0;
    std::unique_ptr<QCoreApplication> app;
    if (visualizar)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    // Qt has taken its own options out: the file is what follows the option.
    QString arquivo;
    if (visualizar) {
        const QStringList argumentos = QCoreApplication::arguments();
        const qsizetype opcao = argumentos.indexOf(QStringLiteral("--visualizar"));
        if (opcao + 1 < argumentos.size())
            arquivo = argumentos.at(opcao + 1);
        if (arquivo.isEmpty() || arquivo.startsWith(QLatin1Char('-'))) {
            escreve(stderr, QStringLiteral("Informe o arquivo de páginas a visualizar: dorvane --visualizar ARQUIVO"));
            return 2;
        }
    }
    Util::Enum::setTextoVersao(QString::fromLatin1(kVersao));
    auto &log = Util::LogArquivo::RetornaLogArquivo();
    int codigo = 0;
    try {
        codigo = visualizar ? visualiza(arquivo) : mostraDataServidor();
    } catch (const std::exception &e) {
        log.ErroExcecao(QString(), e);
        escreve(stderr, Rtl::ExceptionMessage(e));
        codigo = 1;
    }
    Util::Conexao::TConexao::Finaliza();
    log.Flush();
    return Os::SinalRecebido() ? 128 + Os::SinalRecebido() : codigo;
}
