#include "parameters/UPararecDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/UFalhaDao.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UPararec.h"
#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UPararec::TColPararec;
using UPararec::TPararec;
namespace Acesso = UAcessoParametros;

namespace UPararecDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TPararec::StaticClass());
        // written through a parameter without the underscore and read through the select's alias
        m.Campo("TipoAgrupEfetivaCredito", QStringLiteral("TIPOAGRUP_EFETIVACREDITO"))
            .Parametro("TipoAgrupEfetivaCredito", QStringLiteral("TIPOAGRUPEFETIVACREDITO"))
            .Opcionais({"UrlWsBoletoCrediSIS"});
        return m;
    }();
    return mapa;
}

// Read, never written: saving a record keeps what the table holds.
const std::initializer_list<const char *> kSoLeitura = {"ValidarDocanteriorLiquidacao", "LiqLoteGeraFinancOrigem"};

const QString kClasse = QStringLiteral("TPararecDao");

const QString &Select()
{
    static const QString sql =
        QStringLiteral("SELECT PARAREC.*, PARAREC.TIPOAGRUP_EFETIVACREDITO AS TIPOAGRUPEFETIVACREDITO\n  FROM PARAREC");
    return sql;
}

// The processing date is kept without its time of day.
Acesso::TVinculo DataProcessamento(const TPararec &pPararec)
{
    return [&pPararec](Db::TQuery &q) { q.ParamByName("UTDATAPROC").setAsDate(pPararec.Utdataproc()); };
}

} // namespace

std::unique_ptr<TPararec> TPararecDao::FRetorna()
{
    return Acesso::LeRegistro<TPararec>(vConexao, Select(), Mapa());
}

std::unique_ptr<TColPararec> TPararecDao::FRetornaColecao()
{
    return Acesso::LeColecao<TColPararec>(vConexao, Select(), Mapa());
}

bool TPararecDao::FInsere(const TPararec &vpObjPararec)
{
    static const QString sql = QStringLiteral("INSERT INTO PARAREC (") + Acesso::CamposExceto(Mapa(), kSoLeitura) +
        QStringLiteral(")\nVALUES (") + Acesso::ParametrosExceto(Mapa(), kSoLeitura) + QLatin1Char(')');
    return Acesso::Grava(vConexao, sql, QStringLiteral("inserir"), kClasse, &Mapa(), &vpObjPararec,
                         DataProcessamento(vpObjPararec));
}

bool TPararecDao::FUpdate(const TPararec &vpObjPararec)
{
    static const QString sql = QStringLiteral("UPDATE PARAREC SET ") + Acesso::AtribuicoesExceto(Mapa(), kSoLeitura);
    return Acesso::Grava(vConexao, sql, QStringLiteral("atualizar"), kClasse, &Mapa(), &vpObjPararec,
                         DataProcessamento(vpObjPararec));
}

bool TPararecDao::FDeleta()
{
    return Acesso::Grava(vConexao, QStringLiteral("DELETE FROM PARAREC"), QStringLiteral("apagar"), kClasse, nullptr,
                         nullptr);
}

bool TPararecDao::FInsereColecao(const TColPararec &vpColePararec)
{
    return Acesso::GravaColecao(vConexao, vpColePararec, [this](const TPararec &r) { return FInsere(r); });
}

bool TPararecDao::FUpdateColecao(const TColPararec &vpColePararec)
{
    return Acesso::GravaColecao(vConexao, vpColePararec, [this](const TPararec &r) { return FUpdate(r); });
}

bool TPararecDao::RetornaCamposKVL(QString &pCodBancoPadraoCli, QString &pCodCartPadraoCli)
{
    try {
        TQueryBdeDbExpress q(vConexao);
        q.SQL().setText(QStringLiteral("SELECT CODCARTPADRAOCLI, CODBANCOPADRAOCLI FROM PARAREC"));
        q.Open();
        if (q.IsEmpty())
            return false;
        pCodBancoPadraoCli = q.FieldByName("CODBANCOPADRAOCLI").AsString();
        pCodCartPadraoCli = q.FieldByName("CODCARTPADRAOCLI").AsString();
        return true;
    } catch (const std::exception &e) {
        throw Rtl::Exception(UFalhaDao::MensagemFalha(QStringLiteral("retornar os dados"),
                                                      QStringLiteral("tabela ") + kClasse, Rtl::ExceptionMessage(e)));
    }
}

} // namespace UPararecDao
