#include "foundation/registers/FilialBO.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/helpers/UValidacoes.h"
#include "foundation/helpers/uMessageUtil.h"
#include "foundation/registers/UFiliais.h"
#include "foundation/registers/UFiliaisDao.h"
#include "platform/rtl/Exception.h"

using UFiliais::TColFiliais;
using UFiliais::TFiliais;
using UFiliaisDao::TFiliaisDao;

namespace FilialBO {

namespace {

const QChar kCr = QLatin1Char('\r');

TFiliaisDao Dao()
{
    return TFiliaisDao(Util::Conexao::TConexao::getInstance().getConn());
}

[[noreturn]] void Falha(const QString &pTexto, const std::exception &e)
{
    throw Rtl::Exception(pTexto + kCr + Rtl::ExceptionMessage(e));
}

QString EntreAspasSimples(const QString &pTexto)
{
    return QLatin1Char('\'') + QString(pTexto).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

} // namespace

TFilialBO &TFilialBO::getInstancia()
{
    static TFilialBO instancia;
    return instancia;
}

std::unique_ptr<TFiliais> TFilialBO::RetornaFilial(const QString &pCodEmpresa)
{
    try {
        return Dao().FRetorna(pCodEmpresa);
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao buscar dados da Filial \"%1\".").arg(pCodEmpresa), e);
    }
}

std::unique_ptr<TColFiliais> TFilialBO::RetornaListaFiliais(const QString &pCondicao, const QString &pOrdem)
{
    try {
        return Dao().FRetornaColecao(pCondicao, pOrdem);
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao buscar lista de filiais."), e);
    }
}

QString TFilialBO::RetornaCgcFilial(const QString &pCodEmpresa)
{
    try {
        return Dao().RetornaCgcFilial(pCodEmpresa);
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao buscar dados da Filial \"%1\".").arg(pCodEmpresa), e);
    }
}

QString TFilialBO::retornaRegimeTributario(const QString &pCodEmpresa)
{
    try {
        return Dao().retornaRegimeTributario(pCodEmpresa);
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao buscar dados do regime tributário da Filial \"%1\".").arg(pCodEmpresa), e);
    }
}

QString TFilialBO::RetornaCRTCTe(const QString &pCodEmpresa)
{
    const auto filial = RetornaFilial(pCodEmpresa);
    if (!filial)
        return QStringLiteral("3");
    const QString regime = filial->Regimetributario().trimmed();
    if (regime == QLatin1String("S"))
        return filial->Excesso_Sublimite_Rec_Bruta() == 1 ? QStringLiteral("2") : QStringLiteral("1");
    return QStringLiteral("3");
}

bool TFilialBO::ValidaCPFCNPJ(const TFiliais &pFilial)
{
    try {
        return UValidacoes::TValidacoes::ValidaCPFCNPJ(pFilial.Cgc(), QStringLiteral("J"));
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao validar CPF/CNPJ da Filial."), e);
    }
}

bool TFilialBO::ValidaInscESt(const TFiliais &pFilial)
{
    try {
        return UValidacoes::TValidacoes::ValidaInscEst(pFilial.Inscest(), pFilial.Estado());
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao validar inscrição estadual da Filial."), e);
    }
}

bool TFilialBO::ValidaQtdeDigitoFiliais()
{
    const auto filiais = RetornaListaFiliais();
    if (!filiais)
        return true;
    bool resultado = true;
    for (const auto &f : *filiais) {
        if (f->Codempresa().startsWith(QLatin1Char('0')))
            continue;
        resultado = false;
        uMessageUtil::TMessageUtil::Informacao(
            QStringLiteral(
                "Foi selecionada a opção de usar código de empresa de 1 dígito mas, no entanto, a filial \"") +
            EntreAspasSimples(f->Codempresa()) + QLatin1Char(' ') + EntreAspasSimples(f->Nomeempresa()) +
            QStringLiteral("\" possui um código de  dois dígitos.\r\n") +
            QStringLiteral(
                "Não será viável realizar cadastros de produtos novos até que este problema esteja sanado.\r\n") +
            QStringLiteral("Favor, entrar em contato com o suporte técnico."));
    }
    return resultado;
}

bool TFilialBO::EmpresaEstaComRegimeEspecialValido(const QString &pCodEmpresa)
{
    try {
        return Dao().EmpresaEstaComRegimeEspecialValido(pCodEmpresa);
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao consultar se a filial tem regime especial.\""), e);
    }
}

bool TFilialBO::AtualizaTokenAutoCenter(const TFiliais *pFilial)
{
    try {
        return Dao().UpdateTokenAutoCenter(pFilial);
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Falha ao atualizar Token da filial ") + Rtl::ExceptionMessage(e));
    }
}

} // namespace FilialBO
