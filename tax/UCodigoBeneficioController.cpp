#include "tax/UCodigoBeneficioController.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/registers/UFiliais.h"
#include "foundation/session/USessao.h"
#include "parameters/ParametrosBO.h"
#include "parameters/UParaDiv.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Exception.h"
#include "tax/UCodigobeneficioDAO.h"

using namespace UCodigobeneficio;
using UCodigobeneficioDAO::TCodigobeneficio_configDAO;
using UCodigobeneficioDAO::TCodigobeneficioDAO;

namespace UCodigoBeneficioController {

namespace {

Db::TConnection *Conexao()
{
    return Util::Conexao::TConexao::get().getConn();
}

[[noreturn]] void Falha(const char *pPrefixo, const std::exception &e)
{
    throw Rtl::Exception(QString::fromUtf8(pPrefixo) + QStringLiteral("Motivo: \r") + Rtl::ExceptionMessage(e));
}

// Runs the operation, raising its failure behind the prefix.
template <typename F> auto Executa(const char *pPrefixo, F &&pOperacao) -> decltype(pOperacao())
{
    try {
        return pOperacao();
    } catch (const std::exception &e) {
        Falha(pPrefixo, e);
    }
}

// A write in its own transaction (or the caller's), raising its failure behind the prefix.
template <typename F> bool Grava(const char *pPrefixo, F &&pEscrita)
{
    return Executa(pPrefixo, [&] {
        Db::TTransactionGuard tr(*Conexao());
        pEscrita();
        tr.Commit();
        return true;
    });
}

const char *const FALHA_GRAVAR = "Falha ao gravar o cadastro de código de benefício. ";
const char *const FALHA_EXCLUIR = "Falha ao excluir código de benefício. ";
const char *const FALHA_GRAVAR_CONFIG = "Falha ao gravar configurações do código de benefício. ";
const char *const FALHA_RETORNAR_CONFIG = "Falha ao retornar configurações do código de benefício. ";
const char *const FALHA_RETORNAR = "Falha ao retornar os código(s) de benefício(s). ";
const char *const FALHA_CONSULTAR = "Falha ao consultar os código(s) de benefício(s). ";

} // namespace

TFilialFiscal TFilialFiscal::Logada()
{
    const UFiliais::TFiliais &filial = USessao::TSessao::get().Filial();
    TFilialFiscal f;
    f.SimplesNacional = filial.Regimetributario() == QLatin1String("S");
    f.Uf = filial.Estado().trimmed();
    // The company's NF-e tax regime code, read from its NF-e parameters (none: not CRT 1).
    QueryBdeDbExpress::TQueryBdeDbExpress q(Conexao());
    q.SQL().setText(QStringLiteral("SELECT CODREGTRIBUT FROM PARANFE WHERE CODEMPRESA = :CODEMPRESA"));
    q.ParamByName("CODEMPRESA").setAsString(filial.Codempresa());
    q.Open();
    if (!q.IsEmpty())
        f.Crt = q.FieldByName("CODREGTRIBUT").AsString();
    return f;
}

bool UfListada(const QString &pChave, const QString &pUf)
{
    const QString uf = pUf.trimmed();
    if (uf.isEmpty())
        return false;
    return ParametrosBO::TParametrosBO::getInstancia().getParaDiv(pChave)->CampoString().contains(uf);
}

TCodigoBeneficioController &TCodigoBeneficioController::get()
{
    static TCodigoBeneficioController instancia;
    return instancia;
}

int TCodigoBeneficioController::RetornaTipoCodTribBeneficio(TTipoCodTribBeneficio pTipoCodTribBeneficio)
{
    return pTipoCodTribBeneficio == tbCSOSN ? 1 : 0;
}

QString TCodigoBeneficioController::RetornaNomeTipoCodTribBeneficio(int pTipo)
{
    switch (pTipo) {
    case 0: return QStringLiteral("CST");
    case 1: return QStringLiteral("CSOSN");
    default: return QString();
    }
}

bool TCodigoBeneficioController::GravaCodigoBeneficio(const TColCodigobeneficio *pColCodigoBeneficio,
                                                      bool pSubstituiCodBenef)
{
    return Grava(FALHA_GRAVAR, [&] {
        if (!pColCodigoBeneficio || pColCodigoBeneficio->Count() == 0)
            return;
        TCodigobeneficioDAO dao(Conexao());
        if (pSubstituiCodBenef) {
            for (int i = 0; i < pColCodigoBeneficio->Count(); ++i) {
                const auto &item = pColCodigoBeneficio->Retorna(i);
                if (item &&
                    dao.ExisteCodBeneficio(item->UF(), item->Codprod(), item->Codigotributario(),
                                           item->CodigobeneficioAnt()))
                    dao.Update(*item);
            }
        } else {
            // Every item's rows go, whether or not an earlier item had any (DeletaColecao would stop there).
            for (int i = 0; i < pColCodigoBeneficio->Count(); ++i) {
                const auto &item = pColCodigoBeneficio->Retorna(i);
                dao.Deleta(item->UF(), item->Codprod(), item->Codigotributario());
            }
            dao.InsereColecao(*pColCodigoBeneficio);
        }
    });
}

bool TCodigoBeneficioController::ExcluiCodigoBeneficio(const TColCodigobeneficio &pColCodigoBeneficio)
{
    return Grava(FALHA_EXCLUIR, [&] {
        TCodigobeneficioDAO dao(Conexao());
        for (int i = 0; i < pColCodigoBeneficio.Count(); ++i) {
            const auto &item = pColCodigoBeneficio.Retorna(i);
            dao.Deleta(item->UF(), item->Codprod(), item->Codigotributario());
        }
    });
}

std::unique_ptr<TColCodigobeneficio_config>
TCodigoBeneficioController::RetornaColConfigCodigoBeneficio(const QString &pCondicao, TTipoCodTribBeneficio)
{
    return Executa(FALHA_RETORNAR_CONFIG,
                   [&] { return TCodigobeneficio_configDAO(Conexao()).RetornaColecao(pCondicao); });
}

std::unique_ptr<TColCodigobeneficio> TCodigoBeneficioController::RetornaColCodigoBeneficio(const QString &pCondicao,
                                                                                           TTipoCodTribBeneficio)
{
    return Executa(FALHA_RETORNAR, [&] { return TCodigobeneficioDAO(Conexao()).RetornaColecao(pCondicao); });
}

std::unique_ptr<TColCodigobeneficio> TCodigoBeneficioController::RetornaColCodigoBeneficio(const QString &pUF,
                                                                                           const QString &pCodProd,
                                                                                           TTipoCodTribBeneficio)
{
    return Executa(FALHA_RETORNAR, [&] {
        return TCodigobeneficioDAO(Conexao()).RetornaColecao(QStringLiteral("UF = ") + Db::QuoteLiteral(pUF) +
                                                             QStringLiteral(" AND CODPROD = ") +
                                                             Db::QuoteLiteral(pCodProd));
    });
}

bool TCodigoBeneficioController::GravaColConfigCodigoBeneficio(
    const TColCodigobeneficio_config &pColConfigCodigoBeneficio)
{
    return Grava(FALHA_GRAVAR_CONFIG, [&] {
        if (pColConfigCodigoBeneficio.Count() == 0)
            return;
        TCodigobeneficio_configDAO dao(Conexao());
        for (int i = 0; i < pColConfigCodigoBeneficio.Count(); ++i) {
            const auto &item = pColConfigCodigoBeneficio.Retorna(i);
            dao.Deleta(item->UF(), item->Codigotributario());
        }
        dao.InsereColecao(pColConfigCodigoBeneficio);
    });
}

QString TCodigoBeneficioController::RetornaCodigoBeneficio(const QString &pCodProd, const QString &pCodigoTributario,
                                                           TTipoCodTribBeneficio pTipoCodTributario)
{
    const TFilialFiscal filial = TFilialFiscal::Logada();
    if (filial.SimplesNacional && filial.Crt1())
        return QString();
    if (!UfListada(QStringLiteral("UF_OBRIGA_CBENEF"), filial.Uf))
        return QString();

    // The code is kept without the origin digit.
    const QString codigoTrib = pCodigoTributario.trimmed();
    const QString codigo = codigoTrib.mid(1, pTipoCodTributario == tbCSOSN ? 3 : 2);
    QString resultado;
    if (auto r = TCodigobeneficioDAO(Conexao()).Retorna(filial.Uf, pCodProd.trimmed(), codigo))
        resultado = r->Codigobeneficio();
    if (resultado.trimmed().isEmpty() && UfListada(QStringLiteral("UF_INFO_SEM_CBENEF"), filial.Uf) &&
        codigoTrib.mid(1, 2) == QLatin1String("90"))
        resultado = QStringLiteral("SEM CBENEF");
    return resultado;
}

std::shared_ptr<TCodigobeneficio>
TCodigoBeneficioController::RetornaObjCodigoBeneficio(const QString &pUF, const QString &pCodProd, const QString &pCST)
{
    return Executa(FALHA_RETORNAR, [&] { return TCodigobeneficioDAO(Conexao()).Retorna(pUF, pCodProd, pCST); });
}

std::shared_ptr<TCodigobeneficio_config> TCodigoBeneficioController::RetornaConfigCodigoBeneficio(const QString &pUF,
                                                                                                  const QString &pCST)
{
    return Executa(FALHA_RETORNAR_CONFIG, [&] { return TCodigobeneficio_configDAO(Conexao()).Retorna(pUF, pCST); });
}

bool TCodigoBeneficioController::AtivaConfigCodigoBeneficio(TCodigobeneficio_config *pConfigCodigoBeneficio,
                                                            bool pAtiva)
{
    return Grava(FALHA_GRAVAR_CONFIG, [&] {
        if (!pConfigCodigoBeneficio)
            return;
        pConfigCodigoBeneficio->setHabilitado(pAtiva);
        TCodigobeneficio_configDAO(Conexao()).Update(*pConfigCodigoBeneficio);
    });
}

bool TCodigoBeneficioController::ExisteCodBenefPorCodTrib(const QString &pUF, const QString &pCodigoTributario,
                                                          TTipoCodTribBeneficio pTipoCodTributario)
{
    return Executa(FALHA_CONSULTAR, [&] {
        return TCodigobeneficioDAO(Conexao()).ExisteCodTributario(pUF, pCodigoTributario,
                                                                  RetornaTipoCodTribBeneficio(pTipoCodTributario));
    });
}

bool TCodigoBeneficioController::ExisteCodBeneficio(const QString &pUF, const QString &pCodProd,
                                                    const QString &pCodigoTributario, const QString &pCodigoBeneficio)
{
    return Executa(FALHA_CONSULTAR, [&] {
        return TCodigobeneficioDAO(Conexao()).ExisteCodBeneficio(pUF, pCodProd, pCodigoTributario, pCodigoBeneficio);
    });
}

} // namespace UCodigoBeneficioController
