#include "foundation/funcoes/funcoes.Lancamentos.h"

#include "foundation/connection/Util.Conexao.h"
#include "foundation/funcoes/funcoes.Produtos.h"
#include "foundation/funcoes/funcoes.Recebimentos.h"
#include "foundation/funcoes/funcoes.Texto.h"
#include "foundation/log/Util.LogArquivoD7.h"
#include "foundation/helpers/uMessageUtil.h"
#include "parameters/ParametrosBO.h"
#include "parameters/UParacad.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/SysUtils.h"

#include <QRandomGenerator>
#include <QThread>
#include <QTime>
#include <QVariantList>
#include <atomic>
#include <cmath>

namespace funcoes {

using uMessageUtil::TMessageUtil;

namespace {

const QString kDataEmBranco = QStringLiteral("  /  /    ");

// The writes of one posting: the guard's own transaction, or, inside the caller's, a savepoint that a
// failure rolls back to, so the caller's transaction never keeps half a posting.
class TGravacao {
public:
    explicit TGravacao(Db::TConnection &pConexao) : FConexao(pConexao), FGuarda(pConexao)
    {
        if (!FGuarda.Owns()) {
            static std::atomic<int> numero{0};
            FPonto = QStringLiteral("PLV_LANCAMENTO_%1").arg(++numero);
            FConexao.ExecSQL(QStringLiteral("SAVEPOINT ") + FPonto);
        }
    }
    ~TGravacao()
    {
        if (!FPonto.isEmpty() && !FConcluida) {
            try {
                FConexao.ExecSQL(QStringLiteral("ROLLBACK TO SAVEPOINT ") + FPonto);
            } catch (...) {
                // The caller's transaction is broken anyway; its rollback cleans up.
            }
        }
    }
    TGravacao(const TGravacao &) = delete;
    TGravacao &operator=(const TGravacao &) = delete;

    void Commit()
    {
        if (!FPonto.isEmpty())
            FConexao.ExecSQL(QStringLiteral("RELEASE SAVEPOINT ") + FPonto);
        FConcluida = true;
        FGuarda.Commit();
    }

private:
    Db::TConnection &FConexao;
    Db::TTransactionGuard FGuarda;
    QString FPonto;
    bool FConcluida = false;
};

bool DataEmBranco(const QString &pData)
{
    return pData == kDataEmBranco || pData.trimmed().isEmpty();
}

Db::TConnection &ConexaoCompartilhada()
{
    return *Util::Conexao::TConexao::get().getConn();
}

// The columns of MOVLOG are 30, 50, 20, 10, 8, 3 and 250 characters long.
void InsereMovlog(Db::TQuery &pQuery, const QString &pNomeTab, const QString &pChave, const QString &pAcao,
                  const QString &pObservacao, bool pDataDoBanco, const QString &pPrefixo)
{
    const QString data = pDataDoBanco ? QStringLiteral("CURRENT_TIMESTAMP") : u':' + pPrefixo + QStringLiteral("Data");
    pQuery.Close();
    pQuery.SQL().Clear();
    pQuery.SQL().Add(
        QStringLiteral("Insert Into MovLog (NomeTab, Chave, Acao, Usuario, Data, Hora, Sistema, Observacao)"));
    pQuery.SQL().Add(QStringLiteral("Values (:%1NomeTab, :%1Chave, :%1Acao, :%1Usuario, %2, :%1Hora, :%1Sistema, "
                                    ":%1Observacao)")
                         .arg(pPrefixo, data));
    pQuery.ParamByName(pPrefixo + QStringLiteral("NomeTab")).setAsString(pNomeTab.toUpper().left(30));
    pQuery.ParamByName(pPrefixo + QStringLiteral("Chave")).setAsString(pChave.left(50));
    pQuery.ParamByName(pPrefixo + QStringLiteral("Acao")).setAsString(pAcao.left(20));
    pQuery.ParamByName(pPrefixo + QStringLiteral("Usuario")).setAsString(UsuarioAtual.left(10));
    if (pDataDoBanco)
        pQuery.ParamByName(pPrefixo + QStringLiteral("Hora"))
            .setAsString(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    else {
        pQuery.ParamByName(pPrefixo + QStringLiteral("Data")).setAsDate(Rtl::Date());
        pQuery.ParamByName(pPrefixo + QStringLiteral("Hora"))
            .setAsString(Rtl::FormatDateTime(Rtl::TFormatSettings().LongTimeFormat, Rtl::Now()).left(8));
    }
    pQuery.ParamByName(pPrefixo + QStringLiteral("Sistema")).setAsString(USessao::SiglaSistema(SistemaAtual).left(3));
    pQuery.ParamByName(pPrefixo + QStringLiteral("Observacao")).setAsString(pObservacao.left(250));
    pQuery.ExecSQL();
}

// The audit row of a cash posting, on the posting's own connection so that both are written together.
void GravaMovlogCaixa(Db::TConnection &pConexao, const QString &pCodEmpresa, const QString &pNumOrd,
                      const QString &pNumDocOrig, const QString &pHistorico)
{
    // A facade of its own: the shared one would keep pointing at the posting's connection.
    auto paracad = ParametrosBO::TParametrosBO::NovaInstancia(&pConexao)->RetornaParaCadOuPadrao();
    if (paracad->Usarlog() != u"S")
        return;
    const QString chave = (pCodEmpresa + pNumOrd + pNumDocOrig + SoNumero(pHistorico) + UsuarioAtual).left(60);
    Db::TQuery query(&pConexao);
    InsereMovlog(query, QStringLiteral("MoviMen"), chave, AcaoMovlog(QStringLiteral("I")), pHistorico, true, QString());
}

void InsereMovimen(Db::TQuery &pQuery, const QString &pCodEmpresa, Rtl::TDateTime pData, const QString &pContaCx,
                   const QString &pHistorico, const QString &pNumOrd, const QString &pDC, const QString &pNumDocOrig,
                   const QString &pLancAvulso, double pValorMov, const QString &pCodEmpresaDespesa,
                   const QString &pSimulado, const QString &pCentroCusto, const QString &pCodTurno)
{
    pQuery.Close();
    pQuery.SQL().Clear();
    pQuery.SQL().Add(QStringLiteral("Insert Into MoviMen (CodEmpresa, ContaCx, DC, Dt_Movimento, Historico, NumOrd, "
                                    "ValorMov, NumDocOrig, LancAvulso, CodEmpresaDespesa, Simulado, CentroCusto, "
                                    "Usuario, CodTurno)"));
    pQuery.SQL().Add(QStringLiteral("Values (:PCodEmpresa, :PContaCx, :PDC, :PDt_Movimento, :PHistorico, :PNumOrd, "
                                    ":PValorMov, :PNumDocOrig, :PLancAvulso, :PCodEmpresaDespesa, :PSimulado, "
                                    ":PCentroCusto, :PUsuario, :PCodTurno)"));
    pQuery.ParamByName(u"PCodEmpresa").setAsString(pCodEmpresa);
    pQuery.ParamByName(u"PContaCx").setAsString(pContaCx);
    pQuery.ParamByName(u"PDC").setAsString(pDC);
    pQuery.ParamByName(u"PDt_Movimento").setAsDate(pData);
    pQuery.ParamByName(u"PHistorico").setAsString(pHistorico);
    pQuery.ParamByName(u"PNumOrd").setAsString(pNumOrd);
    pQuery.ParamByName(u"PValorMov").setAsFloat(pValorMov);
    pQuery.ParamByName(u"PNumDocOrig").setAsString(pNumDocOrig);
    pQuery.ParamByName(u"PLancAvulso").setAsString(pLancAvulso);
    pQuery.ParamByName(u"PCodEmpresaDespesa")
        .setAsString(pCodEmpresaDespesa.isEmpty() ? pCodEmpresa : pCodEmpresaDespesa);
    pQuery.ParamByName(u"PSimulado").setAsString(pSimulado);
    pQuery.ParamByName(u"PCentroCusto").setAsString(pCentroCusto);
    pQuery.ParamByName(u"PUsuario").setAsString(UsuarioAtual);
    pQuery.ParamByName(u"PCodTurno").setAsString(pCodTurno);
    pQuery.ExecSQL();
}

bool SaldoInicializado(Db::TClientDataSet &pSaldos, const QString &pCodEmpresa, const QString &pSegundaLinha)
{
    if (pSaldos.Active() && pSaldos.Locate(QStringLiteral("CODEMPRESA"), pCodEmpresa))
        return true;
    TMessageUtil::Alerta(QStringLiteral("Saldo desta empresa não foi inicializado!\r\n") + pSegundaLinha);
    return false;
}

void Depura(const QString &pTexto)
{
    Util::LogArquivoD7::RetornaLogArquivoD7().Debug(QString(), pTexto);
}

} // namespace

// ---- cash ----

void GravaMovimen(const QString &CodEmpresa, const QString &DataMovimento, const QString &ContaCx,
                  const QString &Historico, const QString &NumOrd, const QString &DC, const QString &NumDocOrig,
                  const QString &LancAvulso, double ValorMov, Db::TQuery &Movimen, Db::TClientDataSet &Saldos,
                  const QString &CodEmpresaDespesa, const QString &Simulado, const QString &CentroCusto,
                  const QString &CodTurno)
{
    const QString textoData = DataEmBranco(DataMovimento) ? DataMovimentoAtual : DataMovimento;
    if (!SaldoInicializado(Saldos, CodEmpresa, QStringLiteral("O movimento de caixa não será realizado!")))
        return;
    const Rtl::TDateTime data = Rtl::StrToDate(textoData);
    if (!DataPosteriorSaldoInicial(Saldos, data)) {
        const auto dataSaldo = Saldos.FieldByName(u"DATASALDO");
        throw Rtl::Exception(QStringLiteral("A data do lançamento do caixa deve ser maior que a data de inicio do "
                                            "saldo da filial (") +
                             (dataSaldo.IsNull() ? QString() : Rtl::DateToStr(dataSaldo.AsDateTime())) +
                             QStringLiteral(")."));
    }

    Db::TConnection &conexao = Db::CheckedConnection(Movimen.Connection());
    TGravacao gravacao(conexao);
    InsereMovimen(Movimen, CodEmpresa, data, ContaCx, Historico, NumOrd, DC, NumDocOrig, LancAvulso, ValorMov,
                  CodEmpresaDespesa, Simulado, CentroCusto, CodTurno);
    GravaMovlogCaixa(conexao, CodEmpresa, NumOrd, NumDocOrig, Historico);
    gravacao.Commit();
}

void GravaMovimenQuery(const QString &CodEmpresa, const QString &DataMovimento, const QString &ContaCx,
                       const QString &Historico, const QString &NumOrd, const QString &DC, const QString &NumDocOrig,
                       const QString &LancAvulso, double ValorMov, Db::TQuery &Query, Db::TClientDataSet &Saldos,
                       const QString &CodEmpresaDespesa, const QString &Simulado, const QString &CentroCusto,
                       const QString &CodTurno)
{
    if (!SaldoInicializado(Saldos, CodEmpresa, QStringLiteral("Este movimento não será realizado!")))
        return;
    const Rtl::TDateTime data = Rtl::StrToDate(DataMovimento);

    Db::TConnection &conexao = Db::CheckedConnection(Query.Connection());
    TGravacao gravacao(conexao);
    InsereMovimen(Query, CodEmpresa, data, ContaCx, Historico, NumOrd, DC, NumDocOrig, LancAvulso, ValorMov,
                  CodEmpresaDespesa, Simulado, CentroCusto, CodTurno);
    GravaMovlogCaixa(conexao, CodEmpresa, NumOrd, NumDocOrig, Historico);
    gravacao.Commit();
}

// ---- bank ----

void GravaMoviBan(Db::TQuery &MoviBan, const QString &CodEmpresa, const QString &CodBanco, const QString &CodAgen,
                  const QString &Conta, const QString &DataMov, const QString &NumOrd, const QString &TipoLanc,
                  const QString &NumDoc, const QString &DC, double ValorMov, const QString &Conciliado,
                  const QString &LancAvulso, const QString &CodMoeda, const QString &CC, const QString &NumBord,
                  const QString &NumOrd2, const QString &CtContab, const QString &Historico, Rtl::TDateTime DataHora,
                  const QString &CentroCusto, const QString &NumDocOrig, const QString &CodEmpresaOrigem,
                  bool Refdeposito, const QString &RotinaDeOrigem)
{
    const Rtl::TDateTime data = Rtl::StrToDate(DataEmBranco(DataMov) ? DataMovimentoAtual : DataMov);
    Db::TConnection &conexao = Db::CheckedConnection(MoviBan.Connection());
    TGravacao gravacao(conexao);
    MoviBan.Close();
    MoviBan.SQL().Clear();
    MoviBan.SQL().Add(QStringLiteral("Insert Into MoviBan (CodEmpresa, CodBanco, CodAgen, Conta, DataMov, NumOrd, "
                                     "TipoLanc, NumDoc, DC, ValorMov, Conciliado, LancAvulso, CodMoeda, CC, NumBord, "
                                     "NumOrd2, CtContab, Historico, DataHora, CentroCusto, CodEmpresaOrigem, "
                                     "RotinaDeOrigem, NumDocOrig, Refdeposito)"));
    MoviBan.SQL().Add(QStringLiteral("Values (:PCodEmpresa, :PCodBanco, :PCodAgen, :PConta, :PDataMov, :PNumOrd, "
                                     ":PTipoLanc, :PNumDoc, :PDC, :PValorMov, :PConciliado, :PLancAvulso, :PCodMoeda, "
                                     ":PCC, :PNumBord, :PNumOrd2, :PCtContab, :PHistorico, :PDataHora, :PCentroCusto, "
                                     ":PCodEmpresaOrigem, :PRotinaDeOrigem, :PNumDocOrig, :PRefdeposito)"));
    MoviBan.ParamByName(u"PCodEmpresa").setAsString(CodEmpresa);
    MoviBan.ParamByName(u"PCodBanco").setAsString(CodBanco);
    MoviBan.ParamByName(u"PCodAgen").setAsString(CodAgen);
    MoviBan.ParamByName(u"PConta").setAsString(Conta);
    MoviBan.ParamByName(u"PDataMov").setAsDate(data);
    MoviBan.ParamByName(u"PNumOrd").setAsString(NumOrd);
    MoviBan.ParamByName(u"PTipoLanc").setAsString(TipoLanc);
    MoviBan.ParamByName(u"PNumDoc").setAsString(NumDoc);
    MoviBan.ParamByName(u"PDC").setAsString(DC);
    MoviBan.ParamByName(u"PValorMov").setAsFloat(ValorMov);
    MoviBan.ParamByName(u"PConciliado").setAsString(Conciliado);
    MoviBan.ParamByName(u"PLancAvulso").setAsString(LancAvulso);
    MoviBan.ParamByName(u"PCodMoeda").setAsString(CodMoeda);
    MoviBan.ParamByName(u"PCC").setAsString(CC);
    MoviBan.ParamByName(u"PNumBord").setAsString(NumBord);
    MoviBan.ParamByName(u"PNumOrd2").setAsString(NumOrd2);
    int conta = 0;
    if (!CtContab.isEmpty() && Rtl::TryStrToInt(CtContab, conta))
        MoviBan.ParamByName(u"PCtContab").setAsInteger(conta);
    else
        MoviBan.ParamByName(u"PCtContab").Clear();
    MoviBan.ParamByName(u"PHistorico").setAsString(Historico);
    MoviBan.ParamByName(u"PDataHora").setAsDateTime(DataHora);
    MoviBan.ParamByName(u"PCentroCusto").setAsString(CentroCusto);
    MoviBan.ParamByName(u"PCodEmpresaOrigem").setAsString(EmpresaAtual);
    MoviBan.ParamByName(u"PRotinaDeOrigem").setAsString(RotinaDeOrigem);
    MoviBan.ParamByName(u"PNumDocOrig").setAsString(NumDocOrig);
    MoviBan.ParamByName(u"PRefdeposito").setAsInteger(Refdeposito ? 1 : 0);
    MoviBan.ExecSQL();
    gravacao.Commit();
}

void GravaMoviBanQuery(Db::TQuery &Query, const QString &CodEmpresa, const QString &CodBanco, const QString &CodAgen,
                       const QString &Conta, const QString &DataMov, const QString &NumOrd, const QString &TipoLanc,
                       const QString &NumDoc, const QString &DC, double ValorMov, const QString &Conciliado,
                       const QString &LancAvulso, const QString &CodMoeda, const QString &CC, const QString &NumBord,
                       const QString &NumOrd2, const QString &CtContab, const QString &Historico,
                       Rtl::TDateTime DataHora, const QString &CentroCusto, const QString &CodEmpresaOrigem,
                       const QString &RotinaDeOrigem)
{
    static const QStringList colunas = {
        QStringLiteral("CodEmpresa"),    QStringLiteral("CodBanco"),    QStringLiteral("CodAgen"),
        QStringLiteral("Conta"),         QStringLiteral("DataMov"),     QStringLiteral("NumOrd"),
        QStringLiteral("TipoLanc"),      QStringLiteral("NumDoc"),      QStringLiteral("DC"),
        QStringLiteral("ValorMov"),      QStringLiteral("Conciliado"),  QStringLiteral("LancAvulso"),
        QStringLiteral("CodMoeda"),      QStringLiteral("CC"),          QStringLiteral("NumBord"),
        QStringLiteral("NumOrd2"),       QStringLiteral("CtContab"),    QStringLiteral("Historico"),
        QStringLiteral("DataHora"),      QStringLiteral("CentroCusto"), QStringLiteral("CodEmpresaOrigem"),
        QStringLiteral("RotinaDeOrigem")};
    const Rtl::TDateTime data = Rtl::StrToDate(DataMov);
    const int conta = CtContab.isEmpty() ? 0 : Rtl::StrToInt(CtContab);
    int ano, mes, dia, hora, minuto, segundo, milesimo;
    Rtl::DecodeDateTime(DataHora, ano, mes, dia, hora, minuto, segundo, milesimo);
    const Rtl::TDateTime dataHora = Rtl::EncodeDateTime(ano, mes, dia, hora, minuto, 0, 0);

    Db::TConnection &conexao = Db::CheckedConnection(Query.Connection());
    TGravacao gravacao(conexao);
    QStringList parametros;
    for (const QString &coluna : colunas)
        parametros << QStringLiteral(":P") + coluna;
    Query.Close();
    Query.SQL().Clear();
    Query.SQL().Add(QStringLiteral("Insert Into MoviBan (") + colunas.join(QStringLiteral(", ")) + u')');
    Query.SQL().Add(QStringLiteral("Values (") + parametros.join(QStringLiteral(", ")) + u')');
    const QString textos[] = {CodEmpresa,    CodBanco, CodAgen,   Conta,      QString(),  NumOrd,      TipoLanc,
                              NumDoc,        DC,       QString(), Conciliado, LancAvulso, CodMoeda,    CC,
                              NumBord,       NumOrd2,  QString(), Historico,  QString(),  CentroCusto, CodEmpresaOrigem,
                              RotinaDeOrigem};
    for (int i = 0; i < colunas.size(); ++i)
        Query.ParamByName(QStringLiteral("P") + colunas[i]).setAsString(textos[i]);
    Query.ParamByName(u"PDataMov").setAsDate(data);
    Query.ParamByName(u"PValorMov").setAsFloat(ValorMov);
    Query.ParamByName(u"PCtContab").setAsInteger(conta);
    Query.ParamByName(u"PDataHora").setAsDateTime(dataHora);
    Query.ExecSQL();
    gravacao.Commit();
}

bool PesquisaMoviBan(Db::TQuery &Query, const QString &CodEmpresa, const QString &CodBanco, const QString &CodAgen,
                     const QString &Conta, const QString &DataMov, const QString &NumOrd, const QString &TipoLanc,
                     const QString &NumDoc)
{
    try {
        QStringList condicoes{QStringLiteral("CodBanco = :PCodBanco"), QStringLiteral("CodAgen = :PCodAgen"),
                              QStringLiteral("Conta = :PConta")};
        if (!CodEmpresa.isEmpty())
            condicoes << QStringLiteral("CodEmpresa = :PCodEmpresa");
        if (!DataMov.isEmpty())
            condicoes << QStringLiteral("DataMov = :PDataMov");
        if (!NumOrd.isEmpty())
            condicoes << QStringLiteral("NumOrd = :PNumOrd");
        if (!TipoLanc.isEmpty())
            condicoes << QStringLiteral("TipoLanc = :PTipoLanc");
        if (!NumDoc.isEmpty())
            condicoes << QStringLiteral("NumDoc = :PNumDoc");
        Query.Close();
        Query.SQL().Clear();
        Query.SQL().Add(QStringLiteral("Select * From MoviBan"));
        Query.SQL().Add(QStringLiteral("Where ") + condicoes.join(QStringLiteral(" And ")));
        Query.ParamByName(u"PCodBanco").setAsString(CodBanco);
        Query.ParamByName(u"PCodAgen").setAsString(CodAgen);
        Query.ParamByName(u"PConta").setAsString(Conta);
        if (!CodEmpresa.isEmpty())
            Query.ParamByName(u"PCodEmpresa").setAsString(CodEmpresa);
        if (!DataMov.isEmpty())
            Query.ParamByName(u"PDataMov").setAsDateTime(Rtl::StrToDate(DataMov));
        if (!NumOrd.isEmpty())
            Query.ParamByName(u"PNumOrd").setAsString(NumOrd);
        if (!TipoLanc.isEmpty())
            Query.ParamByName(u"PTipoLanc").setAsString(TipoLanc);
        if (!NumDoc.isEmpty())
            Query.ParamByName(u"PNumDoc").setAsString(NumDoc);
        Query.Open();
        return !Query.IsEmpty();
    } catch (const std::exception &) {
        return false;
    }
}

// ---- stock ----

bool FGrava_MvGeral(Db::TStoredProc &StoredProc, const QString &CodEmpresa, const QString &CodProd,
                    const QString &CodGrade, Rtl::TDateTime Dt_Movimento, const QString &TipoAgente,
                    const QString &CodigoAgente, const QString &TipoMov, const QString &Documento, double Quantidade,
                    double PrecoCusto, double PrecoVenda, double PrecoEntrada, const QString &Turno,
                    const QString &UnidadeSaida, const QString &Converter_Quant_Preco,
                    const QString &Baixar_Outro_Produto, const QString &Operacao)
{
    Depura(QStringLiteral("Inicio FGrava_MvGeral [funcoes]"));

    QString operacao;
    QString cabecalho;
    if (Operacao == u"I") {
        operacao = QStringLiteral("incluir");
        cabecalho = QStringLiteral("Ocorreu o seguinte erro durante a inclusão  no arquivo MvGeral:");
    } else if (Operacao == u"A") {
        operacao = QStringLiteral("alterar");
        cabecalho = QStringLiteral("Ocorreu o seguinte erro durante a alteração no arquivo MvGeral:");
    } else if (Operacao == u"E") {
        operacao = QStringLiteral("excluir");
        cabecalho = QStringLiteral("Ocorreu o seguinte erro durante a exclusão  no arquivo MvGeral:");
    } else {
        TMessageUtil::Informacao(QStringLiteral("Foi passada uma operação inválida p/ a função \"FGrava_MvGeral\"!"));
        return false;
    }

    const double dia = Dt_Movimento.Value();
    if (!std::isfinite(dia) || dia <= 0 || !Dt_Movimento.ToQDate().isValid()) {
        TMessageUtil::Informacao(QStringLiteral("Erro ao tentar ") + operacao +
                                 QStringLiteral(" na MvGeral: \"A data do movimento é inválida!\""));
        return false;
    }

    try {
        Db::TConnection &conexao = Db::CheckedConnection(StoredProc.Connection());
        TGravacao gravacao(conexao);

        StoredProc.ParamByName(u"pCodEmpresa").setAsString(CodEmpresa);
        StoredProc.ParamByName(u"pCodProd").setAsString(CodProd);
        StoredProc.ParamByName(u"pCodGrade").setAsString(CodGrade);
        // The movement is recorded on its day alone.
        StoredProc.ParamByName(u"pDt_Movimento").setAsDateTime(Rtl::TDateTime(Dt_Movimento.DatePart()));
        StoredProc.ParamByName(u"pTipoAgente").setAsString(TipoAgente);
        StoredProc.ParamByName(u"pCodigoAgente").setAsString(CodigoAgente);
        StoredProc.ParamByName(u"pTipoMov").setAsString(TipoMov);
        StoredProc.ParamByName(u"pDocumento").setAsString(Documento);
        StoredProc.ParamByName(u"pQuantidade").setAsFloat(Quantidade);
        StoredProc.ParamByName(u"pPrecoCusto").setAsFloat(PrecoCusto);
        StoredProc.ParamByName(u"pPrecoVenda").setAsFloat(PrecoVenda);
        StoredProc.ParamByName(u"pPrecoEntrada").setAsFloat(PrecoEntrada);
        StoredProc.ParamByName(u"pTurno").setAsString(Turno);
        StoredProc.ParamByName(u"pUnidadeSaida").setAsString(UnidadeSaida);
        StoredProc.ParamByName(u"pConverter_Quant_Preco").setAsString(Converter_Quant_Preco);
        StoredProc.ParamByName(u"pBaixar_Outro_Produto").setAsString(Baixar_Outro_Produto);
        StoredProc.ParamByName(u"pOperacao").setAsString(Operacao);

        Depura(QStringLiteral("Executando gravação na MVGeral. Produto:") + CodProd + QStringLiteral(", grade: ") +
               CodGrade + QStringLiteral(", documento: ") + Documento);

        StoredProc.Prepare();
        int tentativas = 0;
        for (;;) {
            try {
                StoredProc.ExecProc();
                break;
            } catch (const Db::EDatabaseError &e) {
                if (!e.Message().contains(u"deadlock"))
                    throw;
                ++tentativas;
                if (tentativas % 32 == 0) {
                    const QString falha =
                        QStringLiteral("Falha na gravação de estoque.\r\nDeadlock após %1 tentativas.").arg(tentativas);
                    if (!TMessageUtil::Pergunta(falha + QStringLiteral("\r\nDeseja continuar tentando?"))) {
                        Depura(falha);
                        throw;
                    }
                }
                const int aleatoria =
                    EsperaDeadlock.Aleatoria > 0 ? QRandomGenerator::global()->bounded(EsperaDeadlock.Aleatoria) : 0;
                QThread::msleep(static_cast<unsigned long>(std::max(0, EsperaDeadlock.Base + aleatoria)));
            }
        }

        AtualizaEspelhoEstoque(&conexao, CodProd, CodGrade, CodEmpresa);
        gravacao.Commit();
    } catch (const std::exception &e) {
        const QString conselho = Rtl::StrToIntDef(QStringLiteral("0") + TipoMov, 0) < 50
            ? QStringLiteral("Exclua o produto e inclua novamente!")
            : QStringLiteral("Cancele o faturamento e fature novamente o pedido!");
        TMessageUtil::Informacao(cabecalho + QStringLiteral("\r\n") + Rtl::ExceptionMessage(e) +
                                 QStringLiteral("\r\n") + conselho);
        return false;
    }
    Depura(QStringLiteral("Fim FGrava_MvGeral [funcoes]"));
    return true;
}

bool PesquisaMvGeral(Db::TQuery &Query, const QString &CodEmpresa, const QString &TipoAgente,
                     const QString &CodigoAgente, const QString &Documento, const QString &CodProd,
                     const QString &CodGrade, const QString &Dt_Movimento, const QString &TipoMov)
{
    QStringList condicoes{QStringLiteral("CodEmpresa = :PCodEmpresa")};
    if (!CodProd.isEmpty())
        condicoes << QStringLiteral("CodProd = :PCodProd");
    if (!CodGrade.isEmpty())
        condicoes << QStringLiteral("CodGrade = :PCodGrade");
    if (!TipoAgente.isEmpty())
        condicoes << QStringLiteral("TipoAgente = :PTipoAgente");
    if (!CodigoAgente.isEmpty())
        condicoes << QStringLiteral("CodigoAgente = :PCodigoAgente");
    if (!Documento.isEmpty())
        condicoes << QStringLiteral("Documento = :PDocumento");
    if (!Dt_Movimento.isEmpty())
        condicoes << QStringLiteral("Dt_Movimento = :PDt_Movimento");
    if (!TipoMov.isEmpty())
        condicoes << QStringLiteral("TipoMov = :PTipoMov");
    Query.Close();
    Query.SQL().Clear();
    Query.SQL().Add(QStringLiteral("Select * From MvGeral"));
    Query.SQL().Add(QStringLiteral("Where ") + condicoes.join(QStringLiteral(" And ")));
    Query.ParamByName(u"PCodEmpresa").setAsString(StrZero(CodEmpresa, 2));
    if (!CodProd.isEmpty())
        Query.ParamByName(u"PCodProd").setAsString(StrZero(CodProd, 6));
    if (!CodGrade.isEmpty())
        Query.ParamByName(u"PCodGrade").setAsString(CodGrade);
    if (!TipoAgente.isEmpty())
        Query.ParamByName(u"PTipoAgente").setAsString(TipoAgente);
    if (!CodigoAgente.isEmpty())
        Query.ParamByName(u"PCodigoAgente").setAsString(CodigoAgente);
    if (!Documento.isEmpty())
        Query.ParamByName(u"PDocumento").setAsString(Documento);
    if (!Dt_Movimento.isEmpty())
        Query.ParamByName(u"PDt_Movimento").setAsDateTime(Rtl::StrToDate(Dt_Movimento));
    if (!TipoMov.isEmpty())
        Query.ParamByName(u"PTipoMov").setAsString(TipoMov);
    Query.Prepare();
    Query.Open();
    return !Query.IsEmpty();
}

// ---- audit ----

QString AcaoMovlog(const QString &Acao, bool ComCiencia)
{
    if (Acao.size() != 1)
        return QString();
    switch (Acao.at(0).unicode()) {
    case u'I': return QStringLiteral("Inclusão");
    case u'E': return QStringLiteral("Exclusão");
    case u'A': return QStringLiteral("Alteração");
    case u'D': return QStringLiteral("Desativou");
    case u'L': return QStringLiteral("Liquidação");
    case u'P': return QStringLiteral("Protesto");
    case u'R': return QStringLiteral("Prorrogação");
    case u'F': return QStringLiteral("Transferência");
    case u'S': return QStringLiteral("Estorno");
    case u'C': return QStringLiteral("Liberacao");
    case u'X': return QStringLiteral("Erro na Gravação");
    case u'T': return ComCiencia ? QStringLiteral("Tomou ciência") : QString();
    case u'M': return ComCiencia ? QStringLiteral("Marcou parâmetro") : QString();
    default: return QString();
    }
}

void GravaMovlog(const QString &NomeTab, const QString &Chave, const QString &Acao, Db::TQuery *Query,
                 const QString &Observacao)
{
    Db::TQuery query(&ConexaoCompartilhada());
    InsereMovlog(query, NomeTab, Chave, AcaoMovlog(Acao), Observacao, true, QString());
}

void GravaMovlogQuery(const QString &NomeTab, const QString &Chave, const QString &Acao, Db::TQuery &Query,
                      const QString &Observacao)
{
    Db::TConnection &conexao = Db::CheckedConnection(Query.Connection());
    Db::TQuery parametro(&conexao);
    parametro.SQL().setText(QStringLiteral("Select UsarLog from ParaCad "));
    parametro.Open();
    if (parametro.IsEmpty() || parametro.FieldByName(u"UsarLog").AsString() != u"S")
        return;
    InsereMovlog(Query, NomeTab, Chave, AcaoMovlog(Acao, true), Observacao, false, QStringLiteral("P"));
}

} // namespace funcoes
