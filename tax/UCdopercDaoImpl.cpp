#include "tax/UCdopercDaoImpl.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Exception.h"

using UCdoperc::TCdoperc;
using UCdoperc::TColCdoperc;

namespace UCdopercDaoImpl {

namespace {

const QString CAMPO_CODOPER = QStringLiteral("CODOPER");

[[noreturn]] void FalhaTPO(const QString &pPrefixo, const std::exception &e)
{
    QString texto = Rtl::ExceptionMessage(e) + QLatin1Char('\r') + Rtl::ExceptionClassName(e);
    if (!pPrefixo.isEmpty())
        texto = pPrefixo + QLatin1Char('\r') + texto;
    throw Rtl::Exception(texto);
}

// The three-digit code of a number: left zeros, a longer number keeps its last three digits.
QString TresDigitos(int pNumero)
{
    QString s = QString::number(pNumero);
    if (s.size() > 3)
        return s.right(3);
    return s.rightJustified(3, QLatin1Char('0'));
}

// The values every nature the system creates for itself shares.
void DefinePadrao(TCdoperc &o)
{
    o.setGeractb("N");
    o.setGeralivros("2");
    o.setGeralivroipi("2");
    o.setAtivo("S");
    o.setMapavenda("N");
    o.setOpcaovinculo("1");
    o.setNop("5102/");
    o.setImprimenf("D");
    o.setNfeajuste("0");
    o.setIntban("1");
    o.setIntcxa("1");
    o.setIntpredata("1");
    o.setAbatefinanceirodevolucaonf("S");
    o.setUsaformadepagamento("S");
    o.setNotaCreditoICMS(0);
    o.setContaCxa_Padrao(QString());
    const QString n = QStringLiteral("N");
    for (auto set : {&TCdoperc::setComissao,
                     &TCdoperc::setIcms,
                     &TCdoperc::setIpi,
                     &TCdoperc::setBaseicm,
                     &TCdoperc::setGerapagar,
                     &TCdoperc::setBaixaorc,
                     &TCdoperc::setDevvenda,
                     &TCdoperc::setDevcmp,
                     &TCdoperc::setEmitecheque,
                     &TCdoperc::setInfcontacxa,
                     &TCdoperc::setEntconsig,
                     &TCdoperc::setDevconsig,
                     &TCdoperc::setSaidconsig,
                     &TCdoperc::setDevconsignaovend,
                     &TCdoperc::setInfobslivrofiscal,
                     &TCdoperc::setFaturamentoconsignacao,
                     &TCdoperc::setGravacusto,
                     &TCdoperc::setFatmercconsig,
                     &TCdoperc::setIpisemprebaseicm,
                     &TCdoperc::setIpiincidefrete,
                     &TCdoperc::setOutrasdespesastributadas,
                     &TCdoperc::setFreteincideicms,
                     &TCdoperc::setTipovinculo,
                     &TCdoperc::setSomenteimportacao,
                     &TCdoperc::setMapacompras,
                     &TCdoperc::setIpibasest,
                     &TCdoperc::setIsencaoiss,
                     &TCdoperc::setSubstribmanual,
                     &TCdoperc::setSolicitainssretido,
                     &TCdoperc::setIcmsbasereduzida,
                     &TCdoperc::setIpinfnaodestaca,
                     &TCdoperc::setStnfnaodestaca,
                     &TCdoperc::setDescontoreduzbaseipi,
                     &TCdoperc::setPiscofinsincidefrete,
                     &TCdoperc::setPiscofinsincideencargos,
                     &TCdoperc::setPiscofinsincidedescontos,
                     &TCdoperc::setPiscofinsincideipi,
                     &TCdoperc::setPiscofinsincideseguro,
                     &TCdoperc::setPiscofinsincideoutrasdespesas,
                     &TCdoperc::setPiscofinsincideimpimportacao,
                     &TCdoperc::setPiscofinsincideicmsst,
                     &TCdoperc::setStdadosadicnaodestacar,
                     &TCdoperc::setAntecipaicmsarroz,
                     &TCdoperc::setSimplesfat,
                     &TCdoperc::setDevolucaosimbolica,
                     &TCdoperc::setOutrasdespesasincideicmsst,
                     &TCdoperc::setFreteincideicmsst,
                     &TCdoperc::setGerarcreditodebitodeipi,
                     &TCdoperc::setSeguroincideicms,
                     &TCdoperc::setSeguroincideicmsst})
        (o.*set)(n);
}

} // namespace

TCdopercDaoImpl::TCdopercDaoImpl(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("CDOPERC"), TCdoperc::StaticClass())
{
}

std::unique_ptr<TColCdoperc> TCdopercDaoImpl::FRetornaColecao(const QString &VfCondicao)
{
    return RetornaLista<TColCdoperc>(VfCondicao);
}

std::shared_ptr<TCdoperc> TCdopercDaoImpl::FRetorna(const QString &pCodoper)
{
    return Retorna<TCdoperc>(CondicaoIgual(CAMPO_CODOPER, pCodoper));
}

bool TCdopercDaoImpl::FInsere(TCdoperc &pCdoperc)
{
    return Insere(pCdoperc);
}

bool TCdopercDaoImpl::FUpdate(const TCdoperc &pCdoperc)
{
    return Atualiza(pCdoperc, CondicaoIgual(CAMPO_CODOPER, pCdoperc.Codoper()));
}

bool TCdopercDaoImpl::FDeleta(const QString &pCodoper)
{
    return Deleta(CondicaoIgual(CAMPO_CODOPER, pCodoper));
}

bool TCdopercDaoImpl::FInsereColecao(const TColCdoperc &pColCdoperc)
{
    Db::TTransactionGuard tr(*Conexao());
    for (int i = 0; i < pColCdoperc.Count(); ++i)
        if (!FInsere(*pColCdoperc.FRetorna(i)))
            return false;
    tr.Commit();
    return true;
}

bool TCdopercDaoImpl::FUpdateColecao(const TColCdoperc &pColCdoperc)
{
    Db::TTransactionGuard tr(*Conexao());
    for (int i = 0; i < pColCdoperc.Count(); ++i)
        if (!FUpdate(*pColCdoperc.FRetorna(i)))
            return false;
    tr.Commit();
    return true;
}

int TCdopercDaoImpl::RetornaMaiorCodoper()
{
    try {
        QueryBdeDbExpress::TQueryBdeDbExpress q(Conexao());
        q.SQL().setText(QStringLiteral("Select Max(Cdoperc.Codoper) As Codigo From Cdoperc"));
        q.Open();
        if (q.IsEmpty() || q.FieldByName("CODIGO").IsNull())
            return 1;
        const QString codigo = q.FieldByName("CODIGO").AsString().trimmed();
        bool ok = false;
        const int n = codigo.toInt(&ok);
        if (!ok)
            throw Rtl::EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(codigo));
        return n;
    } catch (const std::exception &e) {
        FalhaTPO(QString(), e);
    }
}

bool TCdopercDaoImpl::CriaTPOPadraoParaDAVPreVenda()
{
    try {
        const int maior = RetornaMaiorCodoper();
        TColCdoperc lista;
        for (int i = 1; i <= 2; ++i) {
            auto o = std::make_shared<TCdoperc>();
            o->setCodoper(TresDigitos(maior + i));
            o->setDescricao(i == 1 ? QStringLiteral("DAV") : QStringLiteral("PRE-VENDA"));
            DefinePadrao(*o);
            o->setTpoperacao("4");
            o->setGerarec("N");
            o->setAtualest("N");
            o->setNop2("    /");
            o->setPercentual(0);
            o->setPercpiscofins(0);
            o->setTransfentrefiliais(0);
            o->setNaogerapiscofins(1);
            lista.PAdiciona(std::move(o));
        }
        return FInsereColecao(lista);
    } catch (const std::exception &e) {
        FalhaTPO(QStringLiteral("Houve um problema ao criar o tipo de operação próprio para o DAV/Pré-Venda."), e);
    }
}

bool TCdopercDaoImpl::CriaTPOPedidosCS(bool pLancamento)
{
    try {
        TCdoperc o;
        o.setCodoper(TresDigitos(RetornaMaiorCodoper() + 1));
        if (pLancamento) {
            o.setDescricao(QStringLiteral("LANÇAMENTO"));
            o.setTpoperacao("3");
            o.setGerarec("S");
            o.setAtualest("N");
        } else {
            o.setDescricao(QStringLiteral("AUTORIZAÇÃO DE SAÍDA"));
            o.setTpoperacao("B");
            o.setGerarec("N");
            o.setAtualest("S");
        }
        DefinePadrao(o);
        o.setNop2(" /");
        return FInsere(o);
    } catch (const std::exception &e) {
        FalhaTPO(QStringLiteral("Houve um problema ao criar o tipo de operação próprio para o PedidosCS."), e);
    }
}

bool TCdopercDaoImpl::VerificaSeTPOBaixaEstoqueOuGeraVendas(const QString &pTpo)
{
    try {
        if (pTpo.trimmed().isEmpty())
            return false;
        auto o = FRetorna(pTpo);
        if (!o)
            return false;
        if (o->Mapavenda() == QLatin1String("S"))
            return true;
        return o->Atualest() == QLatin1String("S");
    } catch (const std::exception &e) {
        FalhaTPO(QString(), e);
    }
}

bool TCdopercDaoImpl::GravaContaContabilNoTipoDeOperacao(const QString &pTipoOper, const QString &pContaContabil,
                                                         const QString &pCtaCtbServico)
{
    try {
        QueryBdeDbExpress::TQueryBdeDbExpress q(Conexao());
        q.SQL().setText(
            QStringLiteral("UPDATE CDOPERC SET CONTAANAL = %1, CONTACONTABILSERVICO = %2 WHERE CODOPER = %3")
                .arg(Db::QuoteLiteral(pContaContabil.trimmed()), Db::QuoteLiteral(pCtaCtbServico.trimmed()),
                     Db::QuoteLiteral(pTipoOper.trimmed())));
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        FalhaTPO(QStringLiteral("Houve um problema ao gravar a conta contábil."), e);
    }
}

QString TCdopercDaoImpl::RetornaDescricaoTPO(const QString &pCodOper)
{
    return RetornaCampoDefault(CondicaoIgual(CAMPO_CODOPER, pCodOper), QStringLiteral("DESCRICAO"), QString())
        .toString();
}

bool TCdopercDaoImpl::retornaGeraReceber(const QString &pCodTipoOperacao)
{
    return RetornaCampoDefault(CondicaoIgual(CAMPO_CODOPER, pCodTipoOperacao), QStringLiteral("GERAREC"), QString())
               .toString() == QLatin1String("S");
}

} // namespace UCdopercDaoImpl
