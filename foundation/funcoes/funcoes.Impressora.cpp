#include "foundation/funcoes/funcoes.Impressora.h"
#include "foundation/session/USessao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/funcoes/funcoes.Recebimentos.h"
#include "foundation/funcoes/funcoes.Telas.h"
#include "foundation/funcoes/funcoes.Texto.h"
#include "foundation/helpers/uMessageUtil.h"
#include "foundation/print/printfast.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"

using printfast::TPrintFast;

namespace funcoes {

namespace {

const QString kDefault = QStringLiteral("*DEFAULT*");

// The settings query of the running set-up call.
Db::TQuery *&consultaAtual()
{
    static Db::TQuery *q = nullptr;
    return q;
}

class TConsultaEmUso {
public:
    explicit TConsultaEmUso(Db::TQuery &q) : FAnterior(consultaAtual()) { consultaAtual() = &q; }
    ~TConsultaEmUso() { consultaAtual() = FAnterior; }

private:
    Db::TQuery *FAnterior;
};

Db::TQuery &consulta()
{
    if (!consultaAtual())
        throw Rtl::Exception(QStringLiteral("RelatorP pertence a um tipo não suportado."));
    return *consultaAtual();
}

printfast::TFontStyles estiloParaEngine(const QString &texto)
{
    const Rtl::TFontStyles s = TextoParaEstiloFonte(texto);
    printfast::TFontStyles out;
    if (s.Contains(Rtl::fsBold))
        out |= printfast::TFontStyle::fsBold;
    if (s.Contains(Rtl::fsItalic))
        out |= printfast::TFontStyle::fsItalic;
    if (s.Contains(Rtl::fsUnderline))
        out |= printfast::TFontStyle::fsUnderline;
    if (s.Contains(Rtl::fsStrikeOut))
        out |= printfast::TFontStyle::fsStrikeOut;
    return out;
}

bool simOuVerdade(const QString &v)
{
    const QString u = v.trimmed().toUpper();
    return u == QLatin1String("S") || u == QLatin1String("V");
}

// Linhas por página: the form less header and footer lines; no more than 64 on a text printer.
void defineGeometria(TPrintFast &pf, int tamanhoForm, int cabecalho, int rodape, const QString &porta)
{
    pf.setQtLines(tamanhoForm - cabecalho - rodape);
    pf.setLinesHeader(cabecalho);
    pf.setLinesFooter(rodape);
    pf.setPrinterPort(porta);
}

void limitaLinhas(TPrintFast &pf)
{
    if (!pf.Windows().PrintForWindows && pf.QtLines() > 64)
        pf.setQtLines(64);
}

void definePrinterName(TPrintFast &pf, const QString &nome)
{
    printfast::TPrinterName kind;
    if (printfast::TextoParaPrinterName(nome.trimmed(), kind))
        pf.setPrinterName(kind);
}

bool iniciaJob(TPrintFast &pf, Db::TConnection *conexao)
{
    if (pf.IniciaImpr(conexao) || pf.Preview())
        return true;
    uMessageUtil::TMessageUtil::Alerta(QStringLiteral("Não conseguiu acessar a impressora!"));
    return false;
}

void ligaCompressao(TPrintFast &pf, const QString &compressao)
{
    const auto &c = printfast::CodigosControle();
    const QString v = compressao.trimmed();
    if (v == QLatin1String("pCompr20"))
        pf.ImprComo(c[printfast::LigaCompr20]);
    else if (v == QLatin1String("pCompr175"))
        pf.ImprComo(c[printfast::LigaCompr175]);
    else if (v == QLatin1String("pElite12"))
        pf.ImprComo(c[printfast::LigaElite12]);
}

void ligaEfeitos(TPrintFast &pf, bool negrito, bool expandido, bool xlp)
{
    const auto &c = printfast::CodigosControle();
    if (negrito)
        pf.ImprComo(c[printfast::LigaNegrito]);
    if (expandido)
        pf.ImprComo(c[printfast::LigaExpandido]);
    if (xlp)
        pf.ImprComo(c[printfast::LigaXLP]);
}

template <class TDados> QString texto(TDados &ds, const char *campo)
{
    const auto f = ds.FindField(QLatin1String(campo));
    return f && !f->IsNull() ? f->AsString() : QString();
}

template <class TDados> int inteiro(TDados &ds, const char *campo)
{
    const auto f = ds.FindField(QLatin1String(campo));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Looks the report's row up for this machine, then for every machine.
bool abreLinha(Db::TQuery &q, const QString &sistema, const QString &opcao)
{
    {
        // Wakes a connection the server dropped before the settings are read.
        Db::TQuery sonda(q.Connection());
        sonda.SQL().setText(QStringLiteral("Select * From Rdb$DataBase"));
        sonda.Open();
    }
    q.Close();
    DefineParametrosRelatorio(sistema, opcao, NomeComputador());
    q.Open();
    if (q.IsEmpty()) {
        q.Close();
        DefineParametrosRelatorio(sistema, opcao, kDefault);
        q.Open();
    }
    return !q.IsEmpty();
}

} // namespace

TConfiguracaoImpressaoPendente &ConfiguracaoImpressaoPendente()
{
    static TConfiguracaoImpressaoPendente p;
    return p;
}

void DefineParametrosRelatorio(const QString &Sistema, const QString &OpcaoMenu, const QString &ConfigLocal)
{
    Db::TQuery &q = consulta();
    q.ParamByName(u"Sistema").setAsString(Sistema);
    q.ParamByName(u"OpcaoMenu").setAsString(OpcaoMenu);
    q.ParamByName(u"ConfigLocal").setAsString(ConfigLocal);
}

Db::TParam &ParametroRelatorio(const QString &Nome)
{
    return consulta().ParamByName(Nome);
}

bool UsaPreviewFastReport()
{
    QueryBdeDbExpress::TQueryBdeDbExpress q(consulta().Connection());
    if (!q.CampoExiste(QStringLiteral("PARAFAT"), QStringLiteral("USARPREVIEWFASTREPORT")))
        return false;
    q.SQL().setText(QStringLiteral("Select ParaFat.UsarPreviewFastReport From ParaFat"));
    q.Open();
    return !q.IsEmpty() && q.FieldByName(u"USARPREVIEWFASTREPORT").AsString().trimmed().toUpper() == QLatin1String("S");
}

QString OpcaoMenuImpressora(Db::TConnection *Conexao, const QString &OpcaoMenu)
{
    QueryBdeDbExpress::TQueryBdeDbExpress q(Conexao);
    q.SQL().setText(QStringLiteral("Select ConfigImpressoraPorFilial From ParaCad"));
    q.Open();
    if (!q.IsEmpty() &&
        q.FieldByName(u"CONFIGIMPRESSORAPORFILIAL").AsString().trimmed().toUpper() == QLatin1String("S"))
        return EmpresaAtual + OpcaoMenu;
    return OpcaoMenu;
}

void DesligaEfeitosImpressora(TPrintFast &PrintFast)
{
    const auto &c = printfast::CodigosControle();
    for (auto slot : {printfast::DesligaCompr175, printfast::DesligaCompr20, printfast::DesligaElite12,
                      printfast::DesligaNegrito, printfast::DesligaExpandido, printfast::DesligaXLP})
        PrintFast.ImprComo(c[slot]);
}

bool ConfiguraImpressoraRelatorio(TPrintFast &PrintFast, const QString &OpcaoMenu, Db::TQuery &RelatorP,
                                  Db::TClientDataSet &Padroes, int Numero, const QString &Rotina)
{
    const TConsultaEmUso emUso(RelatorP);
    TPrintFast &pf = PrintFast;
    TConfiguracaoImpressaoPendente &pendente = ConfiguracaoImpressaoPendente();
    const USessao::TSistema eSistema = USessao::TSessao::get().ESistema();
    const QString sistema = USessao::SiglaSistema(eSistema);

    pf.setUtilizarFastReport(UsaPreviewFastReport() && !(Rotina == QLatin1String("MARKUPANA") && Numero >= 20001));
    pf.SetPages(pendente.Paginas);
    pf.SetAllPages(pendente.TodasPaginas);
    pf.SetNameFilePage(pendente.ArquivoPaginas);
    pf.SetPrintFileSaved(pendente.ReimprimeArquivoSalvo);
    const QString opcao = OpcaoMenu.left(8);
    Db::TConnection *conexao = RelatorP.Connection();

    if (!pendente.TamanhoForm.trimmed().isEmpty()) {
        defineGeometria(pf, pendente.TamanhoForm.trimmed().toInt(), pendente.LinhasCabecalho.trimmed().toInt(),
                        pendente.LinhasRodape.trimmed().toInt(), pendente.Porta);
        definePrinterName(pf, pendente.Impressora);
        pf.Windows().PrintForWindows = pendente.EstiloWindows == QLatin1String("True");
        pf.setPaisagem(pendente.Paisagem == QLatin1String("True"));
        limitaLinhas(pf);
        if (!iniciaJob(pf, conexao))
            return false;
        DesligaEfeitosImpressora(pf);
        ligaCompressao(pf, pendente.Compressao);
        ligaEfeitos(pf, pendente.Negrito == QLatin1String("True"), pendente.Expandido == QLatin1String("True"),
                    pendente.XL_P == QLatin1String("True"));
        // Used once; the Windows style and the landscape page stay for the next report.
        for (QString *v :
             {&pendente.TamanhoForm, &pendente.LinhasCabecalho, &pendente.LinhasRodape, &pendente.Porta,
              &pendente.Compressao, &pendente.Negrito, &pendente.Expandido, &pendente.XL_P, &pendente.Impressora})
            v->clear();
        if (abreLinha(RelatorP, sistema, OpcaoMenuImpressora(conexao, opcao))) {
            pf.setSistema(ParametroRelatorio(QStringLiteral("Sistema")).AsString());
            pf.setOpcaoMenu(ParametroRelatorio(QStringLiteral("OpcaoMenu")).AsString());
            pf.setConfigLocal(ParametroRelatorio(QStringLiteral("ConfigLocal")).AsString());
        } else {
            pf.setSistema(sistema);
            pf.setOpcaoMenu(opcao);
            pf.setConfigLocal(kDefault);
        }
        return true;
    }

    const bool temLinha = abreLinha(RelatorP, sistema, OpcaoMenuImpressora(conexao, opcao));
    pf.setSistema(ParametroRelatorio(QStringLiteral("Sistema")).AsString());
    pf.setOpcaoMenu(ParametroRelatorio(QStringLiteral("OpcaoMenu")).AsString());
    pf.setConfigLocal(ParametroRelatorio(QStringLiteral("ConfigLocal")).AsString());

    if (temLinha) {
        Db::TQuery &q = RelatorP;
        defineGeometria(pf, inteiro(q, "TAMANHOFORM"), inteiro(q, "LINHASCABECALHO"), inteiro(q, "LINHASRODAPE"),
                        texto(q, "PORTA"));
        pf.Windows().PrintForWindows = false;
        pf.setPaisagem(false);
        const bool estiloWindows = simOuVerdade(texto(q, "ESTILOWINDOWS"));
        pf.Windows().PrintForWindows = estiloWindows;
        printfast::setEstiloWindows(estiloWindows);
        pf.setPaisagem(simOuVerdade(texto(q, "PAISAGEM")));
        limitaLinhas(pf);
        definePrinterName(pf, texto(q, "IMPRESSORA"));
        pf.setTamFonteWin(inteiro(q, "TAMFONTEWIN"));
        pf.setZoom(inteiro(q, "ZOOM"));
        pf.setNomeFonte(texto(q, "NOMEFONTE"));
        pf.setEstiloFonte(estiloParaEngine(texto(q, "ESTILOFONTE")));
        if (!iniciaJob(pf, conexao))
            return false;
        DesligaEfeitosImpressora(pf);
        ligaCompressao(pf, texto(q, "COMPRESSAO"));
        ligaEfeitos(pf, texto(q, "NEGRITO") == QLatin1String("V"), texto(q, "EXPANDIDO") == QLatin1String("V"),
                    texto(q, "XL_P") == QLatin1String("V"));
        return true;
    }

    Db::TClientDataSet &d = Padroes;
    const bool temPadrao = d.Active() && !d.IsEmpty() &&
        (d.Locate(QStringLiteral("SISTEMA;OPCAOMENU"), QVariantList{static_cast<int>(eSistema), opcao}) ||
         (d.First(), true));
    if (temPadrao) {
        defineGeometria(pf, inteiro(d, "TAMANHOFORM"), inteiro(d, "LINHASCABECALHO"), inteiro(d, "LINHASRODAPE"),
                        texto(d, "PORTA"));
        definePrinterName(pf, texto(d, "IMPRESSORA"));
    }
    pf.Windows().PrintForWindows = pendente.EstiloWindows == QLatin1String("True");
    limitaLinhas(pf);
    if (!iniciaJob(pf, conexao))
        return false;
    DesligaEfeitosImpressora(pf);
    if (temPadrao) {
        ligaCompressao(pf, texto(d, "COMPRESSAO"));
        ligaEfeitos(pf, texto(d, "NEGRITO") == QLatin1String("V"), texto(d, "EXPANDIDO") == QLatin1String("V"),
                    texto(d, "XL_P") == QLatin1String("V"));
    }
    return true;
}

} // namespace funcoes
