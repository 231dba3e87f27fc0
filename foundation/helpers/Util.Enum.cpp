#include "foundation/helpers/Util.Enum.h"
#include <QMutex>
#include <QMutexLocker>
#include <atomic>
#include <iterator>

namespace Util::Enum {

namespace {

struct TLinhaSistema {
    TSistemaPlovant Sistema;
    const char *Sigla;
    const char *Nome; // UTF-8
};

constexpr TLinhaSistema kSistemas[] = {
    {sisFaturamento, "FAT", "Faturamento"},
    {sisCupomFiscal, "ECF", "Emissor de Cupom Fiscal"},
    {sisNfce, "NFC", "Nota Fiscal de Consumidor Eletrônica"},
    {sisContasReceber, "REC", "Contas a Receber"},
    {sisContasPagar, "PAG", "Contas a Pagar"},
    {sisCompras, "CMP", "Compras"},
    {sisEstoque, "EST", "Controle de Estoque"},
    {sisContabilidade, "CTB", "Contabilidade"},
    {sisEscritaFiscal, "EFS", "Escrita Fiscal"},
    {sisLojaIntegrada, "LIT", "Loja Integrada"},
    {sisMultiloja, "MLT", "Multiloja"},
    {sisGestaoEmpresarial, "ERP", "Gestão Empresarial"},
    {sisDorvane, "DRL", "Dorvane"},
    {sisVendasDistribuicao, "VD2", "Vendas e Distribuição"},
    {sisPedidosNotas, "PNF", "Pedidos e Notas Fiscais"},
    {sisBackup, "TVM", "Utilitário de Backup"},
    {sisCheckout, "QDX", "Checkout"},
    {sisOrdemServico, "OSV", "Ordem de Serviço"},
    {sisFrota, "FRT", "Controle de Frota"},
    {sisProducao, "PRD", "Produção"},
    {sisFolhaPagamento, "FOL", "Folha de Pagamento"},
    {sisPatrimonio, "PAT", "Patrimônio"},
    {sisRelacionamento, "CRM", "Relacionamento com Clientes"},
    {sisGerencial, "GER", "Gerencial"},
    {sisForcaVendas, "FVD", "Força de Vendas"},
    {sisTesouraria, "TES", "Tesouraria"},
    // The web billing module shows the same name as the desktop one.
    {sisFaturamentoWeb, "FTW", "Faturamento"},
    {sisNfse, "NFS", "Nota Fiscal de Serviço Eletrônica"},
};
static_assert(std::size(kSistemas) == 28);

const TLinhaSistema *LinhaDe(TSistemaPlovant pSistema)
{
    for (const auto &linha : kSistemas)
        if (linha.Sistema == pSistema)
            return &linha;
    return nullptr;
}

std::atomic<int> gSistemaCorrente{sisFaturamento};

struct TVersao {
    QMutex Lock;
    QString Texto;
};

TVersao &Versao()
{
    static TVersao v;
    return v;
}

} // namespace

TSistemaPlovant SistemaCorrente()
{
    return static_cast<TSistemaPlovant>(gSistemaCorrente.load(std::memory_order_relaxed));
}

void setSistemaCorrente(TSistemaPlovant pSistema)
{
    gSistemaCorrente.store(pSistema, std::memory_order_relaxed);
}

QString TextoVersao()
{
    TVersao &v = Versao();
    QMutexLocker lock(&v.Lock);
    return v.Texto;
}

void setTextoVersao(const QString &pTexto)
{
    TVersao &v = Versao();
    QMutexLocker lock(&v.Lock);
    v.Texto = pTexto;
}

QString RetornaSiglaSistema(TSistemaPlovant pSistema)
{
    const TLinhaSistema *linha = LinhaDe(pSistema);
    return linha ? QString::fromLatin1(linha->Sigla) : QString();
}

QString RetornaNomeSistema(TSistemaPlovant pSistema)
{
    const TLinhaSistema *linha = LinhaDe(pSistema);
    return linha ? QString::fromUtf8(linha->Nome) : QString();
}

QString RetornaTextoTipoLog(TTipoLog pTipo)
{
    switch (pTipo) {
    case TTipoLog::Debug: return QStringLiteral("DEBUG ");
    case TTipoLog::Info: return QStringLiteral("INFO  ");
    case TTipoLog::Alerta: return QStringLiteral("ALERTA");
    case TTipoLog::Erro: return QStringLiteral("ERRO  ");
    }
    return QStringLiteral("ERRO");
}

TStatusServico RetornaStatusServico(int pStatus)
{
    switch (pStatus) {
    case 1: return ssParado;
    case 4: return ssEmExecucao;
    case 7: return ssPausado;
    case 2:
    case 3:
    case 5:
    case 6: return ssIndefinido;    // start, stop, continue and pause pending
    default: return ssNaoInstalado; // 0, above 7 (and anything negative)
    }
}

} // namespace Util::Enum
