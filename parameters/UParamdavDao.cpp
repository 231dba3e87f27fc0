#include "parameters/UParamdavDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/uFuncoesBD.h"
#include "parameters/UConfigBalanca.h"
#include "parameters/UConfigBalancaDAO.h"
#include "parameters/UFormapagtodav.h"
#include "parameters/UFormapagtodavDaoImpl.h"
#include "parameters/UFormapgtoavistanodav.h"
#include "parameters/UFormapgtoavistanodavDao.h"
#include "parameters/UModelorelatoriodav.h"
#include "parameters/UModelorelatoriodavDaoImpl.h"
#include "parameters/UOrdempesquisaproduto.h"
#include "parameters/UOrdempesquisaprodutoDaoImpl.h"
#include "parameters/UParambalancadav.h"
#include "parameters/UParambalancadavDao.h"
#include "parameters/UParamdav.h"
#include "parameters/UPararentabilidade.h"
#include "parameters/UPararentabilidadeDao.h"
#include "parameters/UPrazoscontraentrega.h"
#include "parameters/UPrazoscontraentregaDao.h"
#include "parameters/UTipodoctocontasreceberdav.h"
#include "parameters/UTipodoctocontasreceberdavDao.h"
#include "parameters/UUsuarioalteraprecodav.h"
#include "parameters/UUsuarioalteraprecodavDaoImpl.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/SysUtils.h"
#include <functional>

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UParamdav::TColParamdav;
using UParamdav::TParamdav;

namespace UParamdavDao {

namespace {

// The sub-table data access, made on first use and kept for later reads.
template <class D> D &Objeto(std::unique_ptr<D> &pCampo, Db::TConnection *pConexao)
{
    if (!pCampo)
        pCampo = std::make_unique<D>(pConexao);
    return *pCampo;
}

template <class T> std::shared_ptr<T> Partilhado(std::unique_ptr<T> p)
{
    return std::shared_ptr<T>(std::move(p));
}

// Runs a narrow update of one company's row: the rows it changed.
qint64 Executa(Db::TConnection *pConexao, const QString &pSql, const std::function<void(Db::TQuery &)> &pLiga)
{
    TQueryBdeDbExpress q(pConexao);
    q.SQL().setText(pSql);
    pLiga(q.DataSet());
    q.ExecSql();
    return q.RowsAffected();
}

} // namespace

TParamdavDao::TParamdavDao(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("PARAMDAV"), TParamdav::StaticClass())
{
}

TParamdavDao::~TParamdavDao() = default;

QString TParamdavDao::CondicaoEmpresa(const QString &pCodempresa)
{
    return CondicaoIgual(QStringLiteral("CODEMPRESA"), pCodempresa);
}

void TParamdavDao::AnexaSubTabelas(TParamdav &pParamdav)
{
    Db::TConnection *c = Conexao();
    const QString empresa = pParamdav.Codempresa();
    pParamdav.setRentabilidade(Partilhado(Objeto(vPararentabilidadeDAO, c).FRetorna()));
    pParamdav.setBalancaDAV(Partilhado(Objeto(vParambalancadavDAO, c).FRetorna(empresa)));
    pParamdav.setFormaPagtoDav(Partilhado(Objeto(vFormapagtodavDAO, c).FRetorna(empresa)));
    pParamdav.setFormapgtoavistanodav(Partilhado(Objeto(vFormapgtoavistanodavDAO, c).FRetorna(empresa)));
    pParamdav.setModelorelatoriodav(Partilhado(Objeto(vModelorelatoriodavDAO, c).FRetornaColecao(empresa)));
    pParamdav.setUsuarioAlteraPrecoDav(Partilhado(Objeto(vUsuarioalteraprecodavDAO, c).FRetornaColecao(empresa)));
    pParamdav.setTipoDoctoContasReceberDav(Partilhado(Objeto(vTipodoctocontasreceberdavDAO, c).FRetorna(empresa)));
    pParamdav.setOrdempesquisaproduto(Partilhado(Objeto(vOrdempesquisaprodutoDAO, c).FRetornaColecao(empresa)));
    // Older databases lack these two tables.
    if (uFuncoesBD::TFuncoesBD::ExisteTabela(c, QStringLiteral("PRAZOSCONTRAENTREGA")))
        pParamdav.setPrazosContraEntrega(
            Partilhado(Objeto(vPrazoscontraentregaDAO, c).RetornaColecaoPorEmpresa(empresa)));
    if (uFuncoesBD::TFuncoesBD::ExisteTabela(c, QStringLiteral("CONFIGBALANCA")))
        pParamdav.setBalancaCheckout(Objeto(vConfigBalancaDAO, c).RetornaPorEmpresa(empresa));
}

std::shared_ptr<TParamdav> TParamdavDao::FRetorna(const QString &pCodempresa)
{
    auto r = Retorna<TParamdav>(CondicaoEmpresa(pCodempresa));
    if (r)
        AnexaSubTabelas(*r);
    return r;
}

std::unique_ptr<TColParamdav> TParamdavDao::FRetornaColecao()
{
    auto lista = RetornaLista<TColParamdav>();
    if (lista)
        for (const auto &r : *lista)
            AnexaSubTabelas(*r);
    return lista;
}

bool TParamdavDao::FInsere(TParamdav &pObjParamdav)
{
    return Insere(pObjParamdav);
}

bool TParamdavDao::FUpdate(const TParamdav &pObjParamdav)
{
    return Atualiza(pObjParamdav, CondicaoEmpresa(pObjParamdav.Codempresa()));
}

bool TParamdavDao::FDeleta(const QString &pCodempresa)
{
    return Deleta(CondicaoEmpresa(pCodempresa));
}

bool TParamdavDao::FInsereColecao(const TColParamdav &pColParamdav)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    for (const auto &r : pColParamdav)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParamdavDao::FUpdateColecao(const TColParamdav &pColParamdav)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    for (const auto &r : pColParamdav)
        if (!r || !FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParamdavDao::VerificaSeUsaConferenciaCegaDAV(const QString &pCodempresa)
{
    return RetornaCampoDefault(CondicaoEmpresa(pCodempresa), QStringLiteral("UTILIZACONFERENCIACEGA"), QString())
               .toString() == QLatin1String("S");
}

QVariant TParamdavDao::ConsultaParametroEspecificoNoDAV(const QString &pCampo, const QString &pCodempresa)
{
    // The column goes into the statement text: only a plain column name (or "*") gets there.
    const QString campo = pCampo.trimmed() == QLatin1String("*")
        ? QStringLiteral("*")
        : Db::CheckedIdentifier(pCampo, QStringLiteral("coluna"));
    return RetornaCampoDefault(CondicaoEmpresa(pCodempresa), campo, QString());
}

bool TParamdavDao::AtualizaUltimaLiberacaoDoctosExpirados(const QString &pCodempresa)
{
    if (Rtl::Trim(pCodempresa).isEmpty())
        return false;
    try {
        return Executa(Conexao(),
                       QStringLiteral("Update Paramdav set DataUltimaLibDoctosExpirados = :DATA\n"
                                      " Where Paramdav.CodEmpresa = :CODEMPRESA"),
                       [&pCodempresa](Db::TQuery &q) {
                           q.ParamByName("DATA").setAsDateTime(Rtl::Date());
                           q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
                       }) > 0;
    } catch (const std::exception &e) {
        throw Rtl::Exception(
            QStringLiteral("Houve um erro ao atualizar a data de última liberação de documentos expirados.\r") +
            Rtl::ExceptionMessage(e) + QLatin1Char('\r') + Rtl::ExceptionClassName(e));
    }
}

bool TParamdavDao::LiberandoDoctosExpirados(const QString &pCodempresa, int pOpcao)
{
    if (Rtl::Trim(pCodempresa).isEmpty() || pOpcao == -1 || pOpcao == -2)
        return false;
    try {
        return Executa(Conexao(),
                       QStringLiteral("UPDATE PARAMDAV SET PARAMDAV.LIBERANDODOCTOSEXPIRADOS = :OPCAO\n"
                                      " WHERE PARAMDAV.CODEMPRESA = :CODEMPRESA"),
                       [&](Db::TQuery &q) {
                           q.ParamByName("OPCAO").setAsInteger(pOpcao);
                           q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
                       }) > 0;
    } catch (const std::exception &e) {
        throw Rtl::Exception(Rtl::ExceptionMessage(e) + QLatin1Char('\r') + Rtl::ExceptionClassName(e));
    }
}

} // namespace UParamdavDao
