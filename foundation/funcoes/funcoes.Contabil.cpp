#include "foundation/funcoes/funcoes.Contabil.h"

#include "foundation/funcoes/funcoes.Recebimentos.h"
#include "foundation/funcoes/funcoes.Texto.h"
#include "foundation/helpers/uMessageUtil.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Db.h"
#include "platform/rtl/SysUtils.h"

#include <QDate>

namespace funcoes {

using uMessageUtil::TMessageUtil;

namespace {

constexpr int kTamanhoCampo = 250;
const QString kAliasPadrao = QStringLiteral("DBPLOVANT");

// One field's text in the serialized record: numbers as 16 zero-filled digits with four decimals, booleans
// as True/False, the rest as displayed.
template <typename TCampo> QString ValorSerializado(const TCampo &pCampo)
{
    QString texto;
    switch (pCampo.DataType()) {
    case Db::TFieldType::ftSmallint:
    case Db::TFieldType::ftInteger:
    case Db::TFieldType::ftLargeint:
    case Db::TFieldType::ftFloat:
    case Db::TFieldType::ftCurrency: {
        const double valor = pCampo.IsNull() ? 0.0 : pCampo.AsFloat();
        texto = Rtl::FormatFloat(QStringLiteral("###,###,##0.0000"), valor).remove(u',').remove(u'.');
        texto = StrZero(texto, 16);
        break;
    }
    case Db::TFieldType::ftBoolean:
        texto = pCampo.IsNull() || !pCampo.AsBoolean() ? QStringLiteral("False") : QStringLiteral("True");
        break;
    case Db::TFieldType::ftDate: texto = pCampo.IsNull() ? QString() : Rtl::DateToStr(pCampo.AsDateTime()); break;
    case Db::TFieldType::ftTime: texto = pCampo.IsNull() ? QString() : Rtl::TimeToStr(pCampo.AsDateTime()); break;
    case Db::TFieldType::ftDateTime:
        texto = pCampo.IsNull() ? QString() : Rtl::DateTimeToStr(pCampo.AsDateTime());
        break;
    default: texto = pCampo.IsNull() ? QString() : pCampo.AsString(); break;
    }
    return texto.left(kTamanhoCampo);
}

// Memo fields stay out of the copy.
template <typename TOrigem> QStringList ValoresDoRegistro(TOrigem &pOrigem)
{
    QStringList valores;
    if (!pOrigem.Active() || pOrigem.IsEmpty())
        return valores;
    for (int i = 0; i < pOrigem.FieldCount(); ++i) {
        const auto campo = pOrigem.Fields(i);
        if (campo.DataType() == Db::TFieldType::ftMemo)
            continue;
        valores << ValorSerializado(campo);
    }
    return valores;
}

QString FimDaMensagem()
{
    return QStringLiteral("\r\nNão será gerada a integração para este movimento.\r\nEntre em contado com o suporte.");
}

void ConfereOrigem(const QString &pAcao, bool pVazia, const QString &pComponente)
{
    if (pAcao.toUpper() != u"E" && pVazia)
        throw Rtl::Exception(pComponente + QStringLiteral(" está vazio!") + FimDaMensagem());
}

void ConfereChave(const QString &pChave, const QString &pNome)
{
    if (!ChaveMvIntegValida(pChave))
        throw Rtl::Exception(QStringLiteral("Componente ") + pNome +
                             QStringLiteral(":\r\nChave inválida para o MvInteg\r\n") + pChave + FimDaMensagem());
}

bool Nomeia(Db::TQuery &pQuery, const QString &pParametro)
{
    return pQuery.SQL().Text().contains(pParametro, Qt::CaseInsensitive);
}

void PreencheInsert(Db::TQuery &pQuery, Rtl::TDateTime pData, const QString &pAcao, const QString &pTabela,
                    const QString &pChave, const TCamposMvInteg &pCampos, bool pCampo5, bool pCampo6)
{
    pQuery.Close();
    pQuery.ParamByName(u"DATA").setAsDateTime(pData);
    pQuery.ParamByName(u"ACAO").setAsString(pAcao.toUpper());
    pQuery.ParamByName(u"TABELA").setAsString(pTabela.toUpper());
    pQuery.ParamByName(u"ALIAS").setAsString(kAliasPadrao);
    pQuery.ParamByName(u"CHAVE").setAsString(pChave);
    for (int i = 0; i < 4; ++i)
        pQuery.ParamByName(QStringLiteral("CAMPO%1").arg(i + 1)).setAsString(pCampos.Campo[i]);
    if (pCampo5)
        pQuery.ParamByName(u"CAMPO5").setAsString(pCampos.Campo[4]);
    if (pCampo6)
        pQuery.ParamByName(u"CAMPO6").setAsMemo(pCampos.Campo6);
    pQuery.ExecSQL();
}

} // namespace

// ---- integration rows ----

TCamposMvInteg SerializaMvInteg(const QStringList &Valores, int MaxCampos, bool ComCampo6)
{
    TCamposMvInteg campos;
    const int limite = std::clamp(MaxCampos, 1, 5);
    int preenchidos = 0;
    bool soCampo6 = false;
    QString corrente;
    for (const QString &valor : Valores) {
        const QString v = valor.left(kTamanhoCampo);
        if (!soCampo6 && !corrente.isEmpty() &&
            (corrente.size() >= kTamanhoCampo || corrente.size() + v.size() + 3 >= kTamanhoCampo)) {
            if (preenchidos < limite) {
                campos.Campo[preenchidos] =
                    ((preenchidos == 0 ? QString() : QStringLiteral("#")) + corrente).left(kTamanhoCampo);
                ++preenchidos;
                if (preenchidos == 5 && ComCampo6)
                    soCampo6 = true;
            }
            corrente.clear();
        }
        if (!corrente.isEmpty())
            corrente += u'#';
        corrente += u'"' + v + u'"';
    }
    if (!corrente.isEmpty()) {
        if (preenchidos < limite)
            campos.Campo[preenchidos] = corrente.left(kTamanhoCampo);
        else if (ComCampo6)
            campos.Campo6 = corrente;
    }
    return campos;
}

void GravaMvInteg(const QString &Tabela, const QString &Chave, const QString &Acao, Db::TQuery &QueryMvInteg,
                  Db::TQuery &Origem)
{
    ConfereOrigem(Acao, !Origem.Active() || Origem.IsEmpty(), QStringLiteral("O componente TFDQuery ") + Tabela);
    ConfereChave(Chave, Tabela);
    const bool campo5 = Nomeia(QueryMvInteg, QStringLiteral("CAMPO5"));
    const bool campo6 = Nomeia(QueryMvInteg, QStringLiteral("CAMPO6"));
    const TCamposMvInteg campos = SerializaMvInteg(ValoresDoRegistro(Origem), campo5 ? 5 : 4, campo5 && campo6);
    PreencheInsert(QueryMvInteg, Rtl::Now(), Acao, Tabela, Chave, campos, campo5, campo6);
}

void GravaMvIntegDataSet(const QString &Tabela, const QString &Chave, const QString &Acao, Db::TQuery &QueryMvInteg,
                         Db::TClientDataSet &Origem)
{
    ConfereOrigem(Acao, !Origem.Active() || Origem.IsEmpty(), QStringLiteral("O componente TClientDataSet ") + Tabela);
    ConfereChave(Chave, Tabela);
    const bool campo5 = Nomeia(QueryMvInteg, QStringLiteral("CAMPO5"));
    const TCamposMvInteg campos = SerializaMvInteg(ValoresDoRegistro(Origem), campo5 ? 5 : 4, false);
    PreencheInsert(QueryMvInteg, Rtl::Date(), Acao, Tabela, Chave, campos, campo5, false);
}

void GravaMvIntegTabela(const QString &Tabela, const QString &Chave, const QString &Acao,
                        Db::TConnection &TabelaMvInteg, Db::TQuery &Origem)
{
    ConfereOrigem(Acao, !Origem.Active() || Origem.IsEmpty(), QStringLiteral("O componente TFDTable ") + Tabela);
    ConfereChave(Chave, Tabela);
    const TCamposMvInteg campos = SerializaMvInteg(ValoresDoRegistro(Origem), 3, false);
    Db::TQuery query(&TabelaMvInteg);
    query.SQL().setText(QStringLiteral("Insert Into MvInteg (Dt_Movimento, Chave, Acao, Alias, Tabela, Campo1, "
                                       "Campo2, Campo3) Values (:Dt_Movimento, :Chave, :Acao, :Alias, :Tabela, "
                                       ":Campo1, :Campo2, :Campo3)"));
    query.ParamByName(u"Dt_Movimento").setAsDateTime(Rtl::StrToDateTime(DataMovimentoAtual));
    query.ParamByName(u"Chave").setAsString(Chave);
    query.ParamByName(u"Acao").setAsString(Acao.toUpper());
    query.ParamByName(u"Alias").setAsString(kAliasPadrao);
    query.ParamByName(u"Tabela").setAsString(Tabela.toUpper());
    for (int i = 0; i < 3; ++i)
        query.ParamByName(QStringLiteral("Campo%1").arg(i + 1)).setAsString(campos.Campo[i]);
    query.ExecSQL();
}

bool ChaveMvIntegValida(const QString &Chave)
{
    const QStringList partes = Chave.split(u';');
    // The part after the last ";" is not examined.
    for (int i = 0; i + 1 < partes.size(); ++i)
        if (partes[i].trimmed().isEmpty())
            return false;
    return true;
}

// ---- accounts ----

bool LocalizaIntContaCtI(Db::TQuery &Query, const QString &CodEmpresa, const QString &CodConta, bool PorEmpresa)
{
    Query.Close();
    const QString empresa = PorEmpresa ? CodEmpresa : QStringLiteral("%");
    if (Query.Params().FindParam(u"PCodConta")) {
        Query.ParamByName(u"PCodConta").setAsString(CodConta);
        Query.ParamByName(u"PCodEmpresa").setAsString(empresa);
    } else {
        Query.ParamByName(u"CodConta").setAsString(CodConta);
        Query.ParamByName(u"CodEmpresa").setAsString(empresa);
    }
    Query.Open();
    return !Query.IsEmpty();
}

bool RetornaContaReduzida(Db::TQuery &QueryIntConta, const TJanela &Janela, bool PorEmpresa, const QString &CodEmpresa,
                          int &Conta)
{
    const QString tipo = QueryIntConta.FieldByName(u"TipoCodConta").AsString().trimmed().toUpper();
    if (tipo == u"CR" || tipo == u"AC") {
        if (PorEmpresa && QueryIntConta.FieldByName(u"CodEmpresa").AsString() != CodEmpresa)
            return false;
        int valor = 0;
        if (!Rtl::TryStrToInt(QueryIntConta.FieldByName(u"CONTAREDU").AsString().trimmed(), valor)) {
            TMessageUtil::Alerta(tipo == u"CR"
                                     ? QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado "
                                                      "para representar uma conta reduzida, porém ele não possui uma "
                                                      "conta reduzida válida!")
                                     : QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado "
                                                      "para representar um apelido de conta, porém ele não possui uma "
                                                      "conta reduzida válida!"));
            return false;
        }
        Conta = valor;
        return true;
    }
    if (tipo == u"AT") {
        Db::TClientDataSet *dataSet =
            Janela ? Janela(QueryIntConta.FieldByName(u"TABELA").AsString().trimmed()) : nullptr;
        std::optional<Db::TClientField> campo;
        if (dataSet && dataSet->Active() && !dataSet->IsEmpty())
            campo = dataSet->FindField(QueryIntConta.FieldByName(u"CAMPO").AsString().trimmed());
        int valor = 0;
        if (!campo || !Rtl::TryStrToInt(campo->AsString().trimmed(), valor)) {
            TMessageUtil::Alerta(QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado para "
                                                "representar um apelido de tabela, porém não foi possível encontrar "
                                                "a tabela ou o campo indicado pelo mesmo!"));
            return false;
        }
        Conta = valor;
        return valor > 0;
    }
    TMessageUtil::Informacao(QStringLiteral("O campo \"TipoCodConta\" do registro corrente na tabela \"IntContaCtI\" "
                                            "não está configurado corretamente (AC, AT ou CR)!"));
    return false;
}

bool ValidaContasLancamento(Db::TQuery &Config, Db::TQuery &QueryIntConta, const TJanela &Janela,
                            const QString &CodEmpresa, bool PorEmpresa, bool Perguntar, int &ContaCredito,
                            int &ContaDebito)
{
    const QString codCredito = Config.FieldByName(u"CREDITO").AsString();
    const QString codDebito = Config.FieldByName(u"DEBITO").AsString();
    const bool credito = LocalizaIntContaCtI(QueryIntConta, CodEmpresa, codCredito, PorEmpresa) &&
        RetornaContaReduzida(QueryIntConta, Janela, PorEmpresa, CodEmpresa, ContaCredito);
    const bool debito = LocalizaIntContaCtI(QueryIntConta, CodEmpresa, codDebito, PorEmpresa) &&
        RetornaContaReduzida(QueryIntConta, Janela, PorEmpresa, CodEmpresa, ContaDebito);
    if (credito && debito)
        return true;
    if (!Perguntar)
        return false;

    auto escolhe = [&](const QString &natureza, TOrdenacaoContas ordem, int &conta) {
        QString contaAnal, contaRedu;
        if (!EscolheContaContabil ||
            !EscolheContaContabil(CodEmpresa.left(2), natureza, false, ordem, contaAnal, contaRedu) ||
            contaAnal.isEmpty())
            return false;
        conta = Rtl::StrToIntDef(contaRedu.trimmed(), 0);
        return true;
    };
    if (!debito) {
        TMessageUtil::Informacao(QStringLiteral("Favor informar a conta contábil de débito para este lançamento."));
        if (!escolhe(QStringLiteral("D"), TOrdenacaoContas::odContaAnal, ContaDebito))
            return false;
    }
    if (!credito) {
        TMessageUtil::Informacao(QStringLiteral("Favor informar a conta contábil de crédito para este lançamento."));
        return escolhe(QStringLiteral("C"), TOrdenacaoContas::odDescricao, ContaCredito);
    }
    return true;
}

int ProximoLancamentoContabil(Db::TQuery &Query)
{
    Query.Close();
    Query.SQL().setText(QStringLiteral("Select Gen_id(G_NLANCCTB,1) As NLancCtb From RDB$DataBase"));
    Query.Open();
    return static_cast<int>(Query.FieldByName(u"NLancCtb").AsLargeInt());
}

bool ValidaPeriodoContabil(Db::TQuery &Query, const QString &CodEmpresa, const QString &Data, const QString &Mensagem)
{
    Query.Close();
    Query.ParamByName(u"CodEmpresa").setAsString(CodEmpresa);
    Query.Open();
    if (Query.IsEmpty())
        return true;
    Rtl::TDateTime data;
    if (Rtl::TryStrToDate(Data, data)) {
        const double dia = data.DatePart();
        const auto inicio = Query.FieldByName(u"LancInicio");
        const auto fim = Query.FieldByName(u"LancFim");
        if (!inicio.IsNull() && !fim.IsNull() && inicio.AsDateTime().DatePart() <= dia &&
            dia <= fim.AsDateTime().DatePart())
            return true;
    }
    TMessageUtil::Informacao(Mensagem);
    return false;
}

// ---- formulas and balances ----

bool AvaliaFormula(const QString &Formula, QString &Resultado, const Rtl::TFormulaResolver &Identificadores)
{
    try {
        Resultado = Rtl::FloatToStr(Rtl::EvaluateFormula(Formula, Identificadores));
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("A Fórmula \"") + Formula +
                             QStringLiteral("\" não pôde ser calculada devido ao seguinte Erro:\r\n") +
                             Rtl::ExceptionMessage(e));
    }
    return true;
}

double SaldoConta(Db::TStoredProc &StoredProc, const QString &CodEmpresaIni, const QString &CodEmpresaFim,
                  const QString &Data, const QString &ContaAnal)
{
    Rtl::TDateTime data;
    if (!Rtl::TryStrToDate(Data, data))
        return 0;
    QString conta = ContaAnal;
    conta.remove(QStringLiteral("#."));
    conta.remove(u'#');
    while (conta.contains(QStringLiteral("..")))
        conta.replace(QStringLiteral(".."), QStringLiteral("."));
    conta.remove(u'%');
    conta += u'%';

    int ano, mes, dia;
    Rtl::DecodeDate(data, ano, mes, dia);
    const QString primeiroDia = Rtl::DateToStr(Rtl::EncodeDate(ano, mes, 1));
    StoredProc.ParamByName(u"CodEmpresaIni").setAsString(CodEmpresaIni);
    StoredProc.ParamByName(u"CodEmpresaFim").setAsString(CodEmpresaFim);
    StoredProc.ParamByName(u"ContaAnal").setAsString(conta);
    StoredProc.ParamByName(u"PrimeiroDiaMesAtual").setAsString(DataMesDiaAno(primeiroDia));
    StoredProc.ParamByName(u"DiaAtual").setAsString(DataMesDiaAno(Rtl::DateToStr(data)));
    StoredProc.ParamByName(u"AnoMesAtual").setAsString(Rtl::FormatDateTime(QStringLiteral("yyyymm"), data));
    StoredProc.Prepare();
    StoredProc.ExecProc();
    return StoredProc.ParamByName(u"SaldoAtual").AsFloat();
}

double SaldoContaAnterior(Db::TStoredProc &StoredProc, const QString &CodEmpresaIni, const QString &CodEmpresaFim,
                          const QString &Data, const QString &ContaAnal)
{
    Rtl::TDateTime data;
    if (!Rtl::TryStrToDate(Data, data))
        return 0;
    return SaldoConta(StoredProc, CodEmpresaIni, CodEmpresaFim, Rtl::DateToStr(Rtl::IncDay(data, -1)), ContaAnal);
}

void ContaNivel(const QString &Conta, int Niveis, QString &Prefixo)
{
    const QString mascara = MascaraContabil.left(20);
    int tamanho = 0;
    int nivel = 0;
    for (int i = 0; i < mascara.size() && nivel < Niveis; ++i) {
        if (mascara.at(i) == u'.') {
            ++nivel;
            tamanho = i + 1;
        }
    }
    Prefixo = (Conta.left(tamanho) + u'%').left(mascara.size());
}

int NivelConta(const QString &Conta)
{
    const int ponto = Conta.indexOf(u'.');
    if (ponto < 0)
        return 1;
    int nivel = 1;
    for (int i = ponto; i < Conta.size(); ++i) {
        const QChar c = Conta.at(i);
        if (c == u'.')
            ++nivel;
        else if (SoCodigosDigito(QString(c)).isEmpty())
            break;
    }
    return nivel;
}

} // namespace funcoes
