#include "foundation/print/printfast.h"
#include "foundation/helpers/uMessageUtil.h"
#include "foundation/print/PFPrev.h"
#include "foundation/print/PFQReport.h"
#include "foundation/print/UnitRel.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>
#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <unistd.h>

using uMessageUtil::TMessageUtil;

namespace printfast {

namespace {

// The state of the one job a process runs at a time.
struct TEstado {
    QString PortaImpressao;
    TCodigosControle CodigosControle;
    QString ArquivoImpressao;
    QString LinhaEmMontagem;
    std::unique_ptr<QFile> SaidaImpressao;
    const TPrintFast *DonoSaida = nullptr;
    int ColunaAtual = 0;
    bool InicioPagina = false;
    std::unique_ptr<UnitRel::TFilePage> ArquivoPaginas;
    bool EstiloWindows = false;
    int ColunaGo = 0;
    std::unique_ptr<QTimer> TimerReimpressao;
    std::unique_ptr<PFPrev::TPFPreview> PFPreview;
    const TPrintFast *DonoPreview = nullptr;
};

TEstado &estado()
{
    static TEstado e;
    return e;
}

const QString kMsgDiretorio = QStringLiteral(
    "Atenção!!! O sistema está tentando criar os arquivos utilizados pela impressora em um Diretório Inválido !\r"
    "Verifique se a pasta \"/PlovwinCs/Tmp/\" existe em sua unidade local.");
const QString kMsgOcupada = QStringLiteral("Impressora sendo utilizada ou não pronta.");
const QString kMsgCriaPaginas =
    QStringLiteral("Atenção !!! Não conseguiu criar o arquivo que permite a seleção das páginas a serem impressas. ");
const QString kMsgAbrePaginas =
    QStringLiteral("Atenção !!! Não conseguiu abrir o arquivo que permite a seleção das páginas a serem impressas. ");

// Letters a printer working in code page 850 receives by their code in that page: each letter is replaced by
// the character whose WIN1252 byte is that code.
const char16_t kAcento[] = {u'á', u'Á', u'ã', u'Ã', u'â', u'Â', u'ä', u'Ä', u'à', u'À', u'é', u'É', u'ê', u'Ê',
                            u'ë', u'Ë', u'í', u'Í', u'î', u'Î', u'ï', u'Ï', u'ó', u'Ó', u'õ', u'Õ', u'ô', u'Ô',
                            u'ö', u'Ö', u'ú', u'Ú', u'û', u'Û', u'ü', u'Ü', u'ç', u'Ç', u'ñ', u'Ñ', u'ª', u'º'};
const unsigned char kCp850[] = {0xA0, 0xB5, 0xC6, 0xC7, 0x83, 0xB6, 0x84, 0x8E, 0x85, 0xB7, 0x82, 0x90, 0x88, 0xD2,
                                0x89, 0xD3, 0xA1, 0xD6, 0x8C, 0xD7, 0x8B, 0xD8, 0xA2, 0xE0, 0xE4, 0xE5, 0x93, 0xE2,
                                0x94, 0x99, 0xA3, 0xE9, 0x96, 0xEA, 0x81, 0x9A, 0x87, 0x80, 0xA4, 0xA5, 0xA6, 0xA7};
static_assert(std::size(kAcento) == std::size(kCp850));

// The output's code page; a character it lacks goes out as "?".
QByteArray paraAnsi(const QString &texto)
{
    QByteArray out;
    if (Rtl::ToWin1252(texto, out))
        return out;
    out.clear();
    out.reserve(texto.size());
    for (QChar c : texto) {
        QByteArray b;
        out.append(Rtl::ToWin1252(QString(c), b) ? b : QByteArray("?"));
    }
    return out;
}

QString bytes(std::initializer_list<int> codigos)
{
    QString s;
    for (int c : codigos)
        s.append(QChar(char16_t(c)));
    return s;
}

QString esc(const char *resto)
{
    return QChar(char16_t(0x1B)) + QString::fromLatin1(resto);
}

const char *const kNomesImpressora[] = {"pfPadraoIBM",    "pfDeskjet500", "pfDeskjet600",    "pfRima",
                                        "pfEpson9pinos",  "pfEmiliaPS",   "pfEpsonStylusC2", "pfCanonBJC4000",
                                        "pfEpson24pinos", "pfBematech"};

QString dois(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

bool abreSaida(QFile &arquivo)
{
    return arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
}
} // namespace

// ---- unit-level ----

QString PrinterNameParaTexto(TPrinterName kind)
{
    return QString::fromLatin1(kNomesImpressora[kind]);
}

bool TextoParaPrinterName(const QString &text, TPrinterName &kind)
{
    for (int i = 0; i < int(std::size(kNomesImpressora)); ++i)
        if (text == QLatin1String(kNomesImpressora[i])) {
            kind = static_cast<TPrinterName>(i);
            return true;
        }
    return false;
}

QString EstiloFonteParaTexto(TFontStyles styles)
{
    QStringList nomes;
    if (styles.testFlag(TFontStyle::fsBold))
        nomes << QStringLiteral("fsBold");
    if (styles.testFlag(TFontStyle::fsItalic))
        nomes << QStringLiteral("fsItalic");
    if (styles.testFlag(TFontStyle::fsUnderline))
        nomes << QStringLiteral("fsUnderline");
    if (styles.testFlag(TFontStyle::fsStrikeOut))
        nomes << QStringLiteral("fsStrikeOut");
    return QLatin1Char('[') + nomes.join(QLatin1Char(',')) + QLatin1Char(']');
}

TCodigosControle CodigosDaImpressora(TPrinterName kind)
{
    const QString ff = bytes({0x0C});
    const QString tamanho = bytes({0x1B, 0x43});
    switch (kind) {
    case pfPadraoIBM:
        return {bytes({0x0F}),
                bytes({0x12}),
                bytes({0x1E, 0x35}),
                bytes({0x1E, 0x30}),
                bytes({0x1E, 0x32}),
                bytes({0x1E, 0x30}),
                bytes({0x1B, 0x45}),
                bytes({0x1B, 0x46}),
                bytes({0x1B, 0x57, 0x01}),
                bytes({0x1B, 0x57, 0x00}),
                bytes({0x1B, 0x30}),
                bytes({0x1B, 0x32}),
                ff,
                tamanho};
    case pfDeskjet500:
    case pfDeskjet600:
        return {esc("(s16.67H"),
                esc("(s10H"),
                kind == pfDeskjet500 ? esc("(s16.67H") : esc("(s20H"),
                esc("(s10H"),
                esc("(s12H"),
                esc("(s10H"),
                esc("(s3B"),
                esc("(s-3B"),
                esc("(s3B"),
                esc("(s-3B"),
                esc("(s1P"),
                esc("(s0P"),
                ff,
                tamanho};
    case pfRima:
        return {bytes({0x0F}),
                bytes({0x12}),
                bytes({0x1B, 0x5B, 0x05}),
                bytes({0x1B, 0x5B, 0x00}),
                bytes({0x1B, 0x5B, 0x02}),
                bytes({0x1B, 0x5B, 0x01}),
                bytes({0x1B, 0x45}),
                bytes({0x1B, 0x46}),
                bytes({0x1B, 0x57, 0x01}),
                bytes({0x1B, 0x57, 0x00}),
                bytes({0x1B, 0x30}),
                bytes({0x1B, 0x32}),
                ff,
                tamanho};
    case pfEmiliaPS:
        return {bytes({0x0F}),
                bytes({0x12}),
                bytes({0x1E, 0x35}),
                bytes({0x1E, 0x30}),
                bytes({0x1E, 0x32}),
                bytes({0x1E, 0x30}),
                bytes({0x1B, 0x67}),
                bytes({0x1B, 0x68}),
                bytes({0x1B, 0x57, 0x01}),
                bytes({0x1B, 0x57, 0x00}),
                bytes({0x1B, 0x30}),
                bytes({0x1B, 0x32}),
                ff,
                tamanho};
    case pfBematech:
        return {bytes({0x1D, 0xF9, 0x20, 0x00}),
                bytes({0x12}),
                bytes({0x1B, 0x4D, 0x0F}),
                bytes({0x1B, 0x50}),
                bytes({0x1B, 0x4D}),
                bytes({0x1B, 0x50}),
                bytes({0x1B, 0x45}),
                bytes({0x1B, 0x46}),
                bytes({0x1B, 0x57, 0x01}),
                bytes({0x1B, 0x57, 0x00}),
                bytes({0x1B, 0x30}),
                bytes({0x1B, 0x32}),
                bytes({0x1B, 0x69}),
                tamanho};
    case pfEpson9pinos:
    case pfEpsonStylusC2:
    case pfCanonBJC4000:
    case pfEpson24pinos: break;
    }
    return {bytes({0x0F}),
            bytes({0x12}),
            bytes({0x1B, 0x4D, 0x0F}),
            bytes({0x1B, 0x50}),
            bytes({0x1B, 0x4D}),
            bytes({0x1B, 0x50}),
            bytes({0x1B, 0x45}),
            bytes({0x1B, 0x46}),
            bytes({0x1B, 0x57, 0x01}),
            bytes({0x1B, 0x57, 0x00}),
            bytes({0x1B, 0x30}),
            bytes({0x1B, 0x32}),
            ff,
            tamanho};
}

const TCodigosControle &CodigosControle()
{
    return estado().CodigosControle;
}
bool EstiloWindows()
{
    return estado().EstiloWindows;
}
void setEstiloWindows(bool value)
{
    estado().EstiloWindows = value;
}
QString PortaImpressao()
{
    return estado().PortaImpressao;
}
QString ArquivoImpressao()
{
    return estado().ArquivoImpressao;
}
QTimer *TimerReimpressao()
{
    return estado().TimerReimpressao.get();
}

QString DispositivoDaPorta(const QString &porta)
{
    static const QRegularExpression re(QStringLiteral("^(LPT|COM)([1-9]):?$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(porta.trimmed());
    if (!m.hasMatch())
        return porta;
    const int indice = m.captured(2).toInt() - 1;
    return m.captured(1).toUpper() == QLatin1String("LPT") ? QStringLiteral("/dev/lp%1").arg(indice)
                                                           : QStringLiteral("/dev/ttyS%1").arg(indice);
}

bool EhImpressoraPlataforma(const QString &porta)
{
    return porta.trimmed().isEmpty();
}

TPrintWin::TPrintWin() : Font(QStringLiteral("Courier New"))
{
    Font.setStyleHint(QFont::TypeWriter);
}

// ---- engine ----

TPrintFast::TPrintFast()
    : FNameFilePage(QDir::currentPath() + QStringLiteral("/filepage1.txt")),
      FConteudoRelatorio(std::make_unique<Rtl::TStringList>())
{
    estado().ColunaGo = 0;
}

TPrintFast::~TPrintFast()
{
    auto &e = estado();
    if (e.PFPreview && e.DonoPreview == this) {
        e.PFPreview.reset();
        e.DonoPreview = nullptr;
    }
    if (e.SaidaImpressao && e.DonoSaida == this) {
        e.SaidaImpressao.reset();
        e.DonoSaida = nullptr;
    }
    if ((FPreview || FWindows.PrintForWindows) && !FArquivoDoJob.isEmpty())
        QFile::remove(FArquivoDoJob);
}

bool TPrintFast::PeloDriverSemPreview() const
{
    return !FGerarRelatorioMemoria && !FPreview && (FWindows.PrintForWindows || FPlataforma);
}

void TPrintFast::UpdatePrinter()
{
    // The platform's printer is reached through its driver; it has no port.
    estado().PortaImpressao.clear();
}

void TPrintFast::PegaPadroes()
{
    estado().CodigosControle = CodigosDaImpressora(FPrinterName);
}

bool TPrintFast::IniciaImpr(Db::TConnection *pConecao)
{
    auto &e = estado();
    if (!FPrinterPort.isEmpty())
        e.PortaImpressao = FPrinterPort;
    else
        UpdatePrinter();
    if (FQtLines < 1)
        FQtLines = 60;
    FPlataforma = !FGerarRelatorioMemoria && !FPreview && !FWindows.PrintForWindows && !FPrinterTermic &&
        EhImpressoraPlataforma(e.PortaImpressao);
    FLinhasDriver.clear();

    if (FPreview) {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            throw Rtl::Exception(
                QStringLiteral("A visualização de impressão só pode ser aberta por um programa com janelas."));
        e.PFPreview.reset();
        e.PFPreview = std::make_unique<PFPrev::TPFPreview>(this, pConecao);
        e.DonoPreview = this;
        e.PFPreview->setUtilizarFastReport(FUtilizarFastReport);
        e.PFPreview->PrintFast1->setPrinterPort(e.PortaImpressao);
    }

    const Rtl::TDateTime agora = Rtl::Now();
    FDataJob = Rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), agora);
    FHoraJob = Rtl::FormatDateTime(QStringLiteral("hh:nn:ss"), agora);
    FDelFilePage = FNameFilePage.isEmpty() && !FPrintFileSaved;

    int ano = 0, mes = 0, dia = 0, hora = 0, minuto = 0, segundo = 0, ms = 0;
    Rtl::DecodeDateTime(agora, ano, mes, dia, hora, minuto, segundo, ms);
    if (FNameFilePage.isEmpty() || FPrintFileSaved) {
        QString pasta;
        if (FPrintFileSaved && !Rtl::ExtractFilePath(FNameFilePage).isEmpty())
            pasta = Rtl::ExtractFilePath(FNameFilePage);
        else
            pasta = Rtl::IncludeTrailingPathDelimiter(QDir::tempPath()) + QStringLiteral("PlovWinCs/Tmp/");
        e.ArquivoImpressao = Rtl::IncludeTrailingPathDelimiter(pasta) + dois(dia) + dois(mes) + dois(hora) +
            dois(minuto) + QLatin1Char('.') + dois(segundo);
    } else {
        e.ArquivoImpressao = Rtl::ChangeFileExt(FNameFilePage, QLatin1Char('.') + dois(segundo));
    }

    const bool paraArquivo = FPreview || FWindows.PrintForWindows || FPrinterTermic || FPlataforma;
    try {
        if (!Rtl::ForceDirectories(Rtl::ExtractFileDir(e.ArquivoImpressao)))
            throw Rtl::EInOutError(e.ArquivoImpressao);
    } catch (const Rtl::EInOutError &) {
        TMessageUtil::Informacao(kMsgDiretorio);
    }
    e.SaidaImpressao.reset();
    e.DonoSaida = nullptr;
    FArquivoDoJob.clear();
    if (!FGerarRelatorioMemoria) {
        auto saida = std::make_unique<QFile>(paraArquivo ? e.ArquivoImpressao : DispositivoDaPorta(e.PortaImpressao));
        if (!abreSaida(*saida)) {
            TMessageUtil::Alerta(kMsgOcupada);
            return false;
        }
        e.SaidaImpressao = std::move(saida);
        e.DonoSaida = this;
        if (paraArquivo)
            FArquivoDoJob = e.ArquivoImpressao;
    }
    e.LinhaEmMontagem.clear();
    FConteudoRelatorio->Clear();
    e.ColunaAtual = 0;
    FPageNumber = FHeaderData.FirstPage;
    FLineNumber = 0;
    e.InicioPagina = true;
    PegaPadroes();

    e.ArquivoPaginas = std::make_unique<UnitRel::TFilePage>();
    FArquivoPaginasJob.clear();
    if (!FGerarRelatorioMemoria && !FPrintFileSaved) {
        e.ArquivoPaginas->SetFileName(
            FNameFilePage.isEmpty() ? Rtl::ChangeFileExt(e.ArquivoImpressao, QStringLiteral(".txt")) : FNameFilePage);
        if (e.ArquivoPaginas->CriaFile())
            FArquivoPaginasJob = e.ArquivoPaginas->FileName();
        else
            TMessageUtil::Informacao(kMsgCriaPaginas);
    }
    return true;
}

QString TPrintFast::ConvASC(const QString &aConverter) const
{
    QString s = aConverter;
    for (QChar &c : s)
        for (size_t i = 0; i < std::size(kAcento); ++i)
            if (c.unicode() == kAcento[i]) {
                const char b = static_cast<char>(kCp850[i]);
                c = Rtl::FromWin1252(&b, 1).at(0);
                break;
            }
    return s;
}

QString TPrintFast::Repete(QChar Caractere, int nCaracteres)
{
    return nCaracteres > 0 ? QString(nCaracteres, Caractere) : QString();
}

QString TPrintFast::MascaraVlr(const QString &mascara, double Vlr)
{
    const QString s = Rtl::FormatFloat(mascara, Vlr);
    return s.size() < mascara.size() ? s.rightJustified(mascara.size(), QLatin1Char(' ')) : s;
}

bool TPrintFast::PaginaSelecionada(int pagina) const
{
    if (FAllPages || FPages.isEmpty())
        return true;
    // Compared as numbers: a list typed without ranges is kept as typed ("07;3;").
    for (const QString &p : FPages.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        bool ok = false;
        if (p.toInt(&ok) == pagina && ok)
            return true;
    }
    return false;
}

void TPrintFast::Escreve(const QString &texto)
{
    auto &e = estado();
    if (!e.SaidaImpressao || !e.SaidaImpressao->isOpen())
        throw Rtl::EInOutError(QStringLiteral("Nenhum trabalho de impressão aberto."));
    const QByteArray b = paraAnsi(texto);
    if (e.SaidaImpressao->write(b) != b.size())
        throw Rtl::EInOutError(QStringLiteral("Erro ao enviar para a impressora \"%1\": %2")
                                   .arg(e.SaidaImpressao->fileName(), e.SaidaImpressao->errorString()));
    e.SaidaImpressao->flush();
}

void TPrintFast::AdicionaLinhaVisualizacao(const QString &linha)
{
    auto &e = estado();
    if (FPreview || FWindows.PrintForWindows || FPlataforma) {
        if (FPreview && e.PFPreview)
            e.PFPreview->AdicionaLinha(linha);
        else if (PeloDriverSemPreview())
            FLinhasDriver.append(linha);
    }
}

void TPrintFast::ImprComo(const QString &Efeito)
{
    if (FWindows.PrintForWindows || FGerarRelatorioMemoria)
        return;
    Escreve(Efeito);
}

void TPrintFast::AntesNovaPagina()
{
    if (FLineNumber != 0 || !FOnBeforeNewPage)
        return;
    FInBeforeNewPage = true;
    if (!FPageHeader)
        FLineNumber = 1;
    const int pagina = FPageNumber;
    try {
        FOnBeforeNewPage(*this, FPageNumber);
    } catch (...) {
        FInBeforeNewPage = false;
        throw;
    }
    FInBeforeNewPage = false;
    if (FAutomatico && FPrintFileSaved)
        FPageNumber = pagina;
}

void TPrintFast::ImprString(const QString &Efeito, const QString &aString, int coluna, bool FimLinha)
{
    auto &e = estado();
    if (!FInBeforeNewPage)
        AntesNovaPagina();
    const QString convertido = FConverteAcentos ? ConvASC(aString) : aString;
    if (FPageHeader && FLineNumber == 0)
        Cabec();
    const QString brancos = Repete(QLatin1Char(' '), coluna - e.ColunaAtual);
    QString pedaco = brancos + convertido;
    if (!Efeito.isEmpty() && !FWindows.PrintForWindows)
        pedaco = Efeito + pedaco;
    e.LinhaEmMontagem += brancos + aString;
    e.ColunaAtual = coluna + static_cast<int>(aString.size());

    const bool selecionada = PaginaSelecionada(FPageNumber);
    if (!FimLinha) {
        if (selecionada && !FGerarRelatorioMemoria)
            Escreve(pedaco);
        FPCol = static_cast<quint8>(pedaco.size() & 0xFF);
        return;
    }
    if (selecionada) {
        if (!FGerarRelatorioMemoria) {
            Escreve(pedaco + QStringLiteral("\r\n"));
            if (e.ArquivoPaginas)
                e.ArquivoPaginas->WriteLine(FPageNumber, FLineNumber, e.LinhaEmMontagem);
        }
        if (Rtl::Trim(e.LinhaEmMontagem).isEmpty())
            e.LinhaEmMontagem = QStringLiteral(" ");
        AdicionaLinhaVisualizacao(e.LinhaEmMontagem);
        if (FForcarGuardarConteudo || FUtilizarFastReport)
            FConteudoRelatorio->Add(e.LinhaEmMontagem);
    }
    ++FLineNumber;
    e.LinhaEmMontagem.clear();
    e.ColunaAtual = 0;
    FPCol = 0;
    if (FPageHeader)
        Cabec();
}

void TPrintFast::Cabec()
{
    auto &e = estado();
    if (FLineNumber != 0 && FLineNumber <= FQtLines)
        return;
    if (FLineNumber > FQtLines) {
        Ejeta();
        if (!FInBeforeNewPage)
            AntesNovaPagina();
    } else if (!e.InicioPagina) {
        Ejeta();
    }
    FLinesHeader = 0;
    ++FLineNumber;

    const auto centro = [this](const QString &t) { return FPageWidth / 2 - static_cast<int>(t.size()) / 2; };
    const THeaderData &h = FHeaderData;
    if (h.PrintDateTime)
        ImprString(QString(), FDataJob + QLatin1Char(' ') + FHoraJob, 0, false);
    if (h.PrintPageNumber) {
        ImprString(QString(), h.Title1, centro(h.Title1), false);
        ImprString(QString(), QStringLiteral("Página:"), FPageWidth - 12, false);
        ImprString(QString(), QString::number(FPageNumber).rightJustified(4, QLatin1Char('0')), FPageWidth - 4, true);
    } else {
        ImprString(QString(), h.Title1, centro(h.Title1), true);
    }
    ++FLinesHeader;

    const auto linha = [&](const QString &esq, const QString &titulo, const QString &dir) {
        ImprString(QString(), esq, 0, false);
        ImprString(QString(), titulo, centro(titulo), false);
        ImprString(QString(), dir, FPageWidth - static_cast<int>(dir.size()), true);
        ++FLinesHeader;
    };
    linha(h.Left2, h.Title2, h.Right2);
    if (!h.Left3.isEmpty() || !h.Title3.isEmpty() || !h.Right3.isEmpty())
        linha(h.Left3, h.Title3, h.Right3);
    if (!h.Left4.isEmpty() || !h.Title4.isEmpty() || !h.Right4.isEmpty())
        linha(h.Left4, h.Title4, h.Right4);

    if (!h.ColHeader1.isEmpty() || !h.ColHeader2.isEmpty() || !h.ColHeader3.isEmpty()) {
        ImprString(QString(), QString(), 0, true);
        ++FLinesHeader;
        for (const QString *cab : {&h.ColHeader1, &h.ColHeader2, &h.ColHeader3}) {
            if (cab->isEmpty())
                continue;
            const QStringList itens = cab->split(QLatin1Char(';'));
            for (qsizetype i = 0; i < itens.size(); ++i) {
                const QString &item = itens.at(i);
                const bool ultimo = i == itens.size() - 1;
                if (ultimo && item.isEmpty())
                    break; // a header ending in ";" leaves its line open
                const qsizetype virgula = item.lastIndexOf(QLatin1Char(','));
                const QString texto = virgula < 0 ? item : item.left(virgula);
                const int coluna = Rtl::StrToInt(virgula < 0 ? QString() : item.mid(virgula + 1));
                ImprString(QString(), texto, coluna, ultimo);
            }
            ++FLinesHeader;
        }
    }
    ImprString(QString(), Repete(QLatin1Char('-'), FPageWidth), 0, true);
    ++FLinesHeader;
    e.InicioPagina = false;
}

void TPrintFast::Ejeta()
{
    auto &e = estado();
    if (PaginaSelecionada(FPageNumber)) {
        if ((!FPrintFileSaved || FAutomatico) && !FGerarRelatorioMemoria)
            Escreve(e.CodigosControle[SaltoPagina]);
        if (!FPrintFileSaved) {
            const bool visualizacao = FPreview || FWindows.PrintForWindows || FPlataforma;
            const bool conteudo = FForcarGuardarConteudo || FUtilizarFastReport;
            while (FLineNumber <= FQtLines && (visualizacao || conteudo)) {
                AdicionaLinhaVisualizacao(QStringLiteral(" "));
                if (conteudo)
                    FConteudoRelatorio->Add(QStringLiteral(" "));
                ++FLineNumber;
            }
        }
    }
    ++FPageNumber;
    FLineNumber = 0;
    e.InicioPagina = true;
}

void TPrintFast::Go(quint8 Lin, quint8 Col)
{
    int vazias = 0;
    if (Lin < FLineNumber) {
        Ejeta();
        if (!FInBeforeNewPage)
            AntesNovaPagina();
        vazias = Lin;
    } else {
        vazias = Lin - FLineNumber;
    }
    for (int i = 0; i < vazias; ++i)
        ImprString(QString(), QString(), 0, true);
    estado().ColunaGo = Col;
}

void TPrintFast::Print(const QString &Texto)
{
    ImprString(QString(), Texto.left(255), estado().ColunaGo, false);
}

void TPrintFast::Say(quint8 Lin, quint8 Col, const QString &Texto)
{
    Go(Lin, Col);
    Print(Texto);
}

void TPrintFast::ImprimePelaPlataforma()
{
    PFQReport::TRPFQReport relatorio;
    relatorio.Dados = FLinhasDriver.join(QStringLiteral("\r\n"));
    relatorio.NumLinhas = FQtLines;
    relatorio.NumColunas = FPageWidth;
    relatorio.TamFonte = FTamFonteWin;
    relatorio.Paisagem = FPaisagem;
    QString erro;
    if (!PFQReport::ImprimeTexto(relatorio, erro))
        TMessageUtil::Alerta(QStringLiteral("O relatório não foi impresso.\r%1").arg(erro));
    FLinhasDriver.clear();
}

void TPrintFast::PreparaPreview(PFPrev::TPFPreview &form, bool estiloWindows)
{
    form.CursorNoInicio();
    form.SetPath(FArquivoDoJob);
    form.setFonteDialogo(FWindows.Font);
    form.PrintFast1->setQtLines(FQtLines);
    form.setWin(estiloWindows);
    form.setRowSp(FWindows.LineSpace);
    form.setOrientation(FWindows.Orientation);
    form.setNumLinhas(FQtLines);
    form.setNumColunas(FPageWidth);
}

void TPrintFast::FimImpr()
{
    auto &e = estado();
    if (!FGerarRelatorioMemoria && e.SaidaImpressao) {
        e.SaidaImpressao->close();
        e.SaidaImpressao.reset();
        e.DonoSaida = nullptr;
    }
    if (!FPrintFileSaved && !FGerarRelatorioMemoria && e.ArquivoPaginas)
        e.ArquivoPaginas->SaveFile();

    if (FPreview && e.PFPreview) {
        PFPrev::TPFPreview &form = *e.PFPreview;
        if (FPrintFileSaved) {
            form.ConcluiReimpressao();
        } else {
            PreparaPreview(form, e.EstiloWindows);
            if (FUtilizarFastReport) {
                form.setOrientacaoPagina(FPaisagem ? poLandscape : poPortrait);
                form.setTamanhoFonte(FTamFonteWin);
                form.setNomeFonte(FNomeFonte);
                form.setEstiloFonte(FEstiloFonte);
                const QString dados = FConteudoRelatorio->Text();
                form.setRelatorioVazio(Rtl::Trim(dados).isEmpty());
                form.setVariaveisRelatorio(form.RelatorioVazio() ? QStringLiteral("''") : dados,
                                           FConteudoRelatorio->Count(), FQtLines);
            }
            form.exec();
            e.PFPreview.reset();
            e.DonoPreview = nullptr;
            if (!FArquivoDoJob.isEmpty())
                QFile::remove(FArquivoDoJob);
        }
    } else if (PeloDriverSemPreview()) {
        // Meant for the platform's printer: print it through the driver, or tell why not.
        ImprimePelaPlataforma();
        if (!FArquivoDoJob.isEmpty())
            QFile::remove(FArquivoDoJob);
    } else if (FPrinterTermic && !FGerarRelatorioMemoria) {
        QFile origem(FArquivoDoJob);
        QFile destino(DispositivoDaPorta(FPrinterPort));
        const bool copiado = !FPrinterPort.trimmed().isEmpty() && origem.open(QIODevice::ReadOnly) &&
            abreSaida(destino) && destino.write(origem.readAll()) == origem.size();
        origem.close();
        destino.close();
        if (copiado)
            TMessageUtil::Informacao(QStringLiteral("Printed Termic"));
        else
            TMessageUtil::Alerta(kMsgOcupada);
        if (!FArquivoDoJob.isEmpty())
            QFile::remove(FArquivoDoJob);
    }
    // The page file of this job: the preview's own engine may have started a job of its own since.
    if (FDelFilePage && !FArquivoPaginasJob.isEmpty()) {
        if (e.ArquivoPaginas && e.ArquivoPaginas->FileName() == FArquivoPaginasJob)
            e.ArquivoPaginas->DeleteFile();
        else
            QFile::remove(FArquivoPaginasJob);
    }
}

QString TPrintFast::Conteudo() const
{
    auto &e = estado();
    if (e.PFPreview)
        return e.PFPreview->Texto();
    if (FForcarGuardarConteudo)
        return FConteudoRelatorio->Text();
    return QString();
}

int TPrintFast::AvaliaStatusPorta(quint8 status)
{
    const bool b7 = status & 0x80, b6 = status & 0x40, b4 = status & 0x10, b3 = status & 0x08;
    if (b7 && b6 && b3)
        throw EDirectError(QStringLiteral("IMPRESSORA DESLIGADA"));
    if (b4 && b3)
        throw EDirectError(QStringLiteral("IMPRESSORA SEM PAPEL"));
    if (b4 && b7)
        return 0;
    throw EDirectError(QStringLiteral("PROBLEMA COM IMPRESSORA"));
}

int TPrintFast::SetPrinterOn()
{
    static const QRegularExpression re(QStringLiteral("^LPT[1-9]:?$"), QRegularExpression::CaseInsensitiveOption);
    if (!re.match(FPrinterPort.trimmed()).hasMatch())
        return 0; // only parallel ports report a status
    const QByteArray dispositivo = QFile::encodeName(DispositivoDaPorta(FPrinterPort));
    const int fd = ::open(dispositivo.constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        throw EDirectError(QStringLiteral("PROBLEMA COM IMPRESSORA"));
    int status = 0;
    const int r = ::ioctl(fd, LPGETSTATUS, &status);
    ::close(fd);
    if (r < 0)
        throw EDirectError(QStringLiteral("PROBLEMA COM IMPRESSORA"));
    return AvaliaStatusPorta(static_cast<quint8>(status & 0xFF));
}

void TPrintFast::ApagaArquivosTemp()
{
    auto &e = estado();
    if (!e.ArquivoImpressao.isEmpty() && QFileInfo(e.ArquivoImpressao).isFile()) {
        e.SaidaImpressao.reset();
        e.DonoSaida = nullptr;
        QFile::remove(e.ArquivoImpressao);
    }
    if (e.ArquivoPaginas && QFileInfo(e.ArquivoPaginas->FileName()).isFile()) {
        e.ArquivoPaginas->SaveFile();
        e.ArquivoPaginas->DeleteFile();
        e.ArquivoPaginas->SetFileError(true);
    }
    // Only a plain file of the port's name: never a device.
    const QString porta = DispositivoDaPorta(e.PortaImpressao);
    if (!porta.trimmed().isEmpty() && QFileInfo(porta).isFile())
        QFile::remove(porta);
}

// ---- page selection and reprint ----

void TPrintFast::SetPages(const QString &pPages)
{
    FPages.clear();
    QString s = Rtl::Trim(pPages);
    if (s.isEmpty())
        return;
    for (QChar c : s)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('-') && c != QLatin1Char(';'))
            return;
    for (const char *duplo : {";;", "--", "-;", ";-"})
        if (s.contains(QLatin1String(duplo)))
            return;
    qsizetype primeiro = 0;
    while (primeiro < s.size() && !s.at(primeiro).isDigit())
        ++primeiro;
    s = s.mid(primeiro);
    if (s.isEmpty())
        return;
    QString lista;
    if (s.contains(QLatin1Char('-'))) {
        for (const QString &item : s.split(QLatin1Char(';'))) {
            if (item.isEmpty())
                continue;
            const qsizetype traco = item.indexOf(QLatin1Char('-'));
            if (traco < 0) {
                int n = 0;
                if (Rtl::TryStrToInt(item, n))
                    lista += QString::number(n) + QLatin1Char(';');
                continue;
            }
            int de = 0, ate = 0;
            if (!Rtl::TryStrToInt(item.left(traco), de) || !Rtl::TryStrToInt(item.mid(traco + 1), ate))
                continue;
            if (ate < de)
                return; // an inverted range drops the whole list
            for (int n = de; n <= ate; ++n)
                lista += QString::number(n) + QLatin1Char(';');
        }
    } else {
        lista = s;
    }
    if (!lista.endsWith(QLatin1Char(';')))
        lista += QLatin1Char(';');
    FPages = lista;
}

void TPrintFast::SetNameFilePage(const QString &pNameFilePage)
{
    const QString pasta = Rtl::ExtractFilePath(pNameFilePage);
    FNameFilePage = !pasta.isEmpty() && Rtl::DirectoryExists(pasta) ? pNameFilePage : QString();
}

void TPrintFast::LacoReimpressao()
{
    auto &e = estado();
    if (e.TimerReimpressao)
        e.TimerReimpressao->stop();
    PFPrev::TPFPreview *form = FPreview ? e.PFPreview.get() : nullptr;
    try {
        FPageNumber = 1;
        const int total = e.ArquivoPaginas->TotNumPages();
        if (form) {
            form->SetProgressMax(total);
            form->LimpaTexto();
        }
        while (FPageNumber <= total) {
            if (form)
                form->PPaginaStatus(FPageNumber);
            QString pagina;
            if (PaginaSelecionada(FPageNumber) && e.ArquivoPaginas->ReadPage(FPageNumber, pagina)) {
                if (!FGerarRelatorioMemoria)
                    Escreve(FConverteAcentos ? ConvASC(pagina) : pagina);
                if (form) {
                    form->AdicionaPagina(pagina, FQtLines);
                } else if (PeloDriverSemPreview()) {
                    QStringList linhas = pagina.split(QStringLiteral("\r\n"));
                    linhas.removeLast();
                    while (linhas.size() < FQtLines)
                        linhas.append(QStringLiteral(" "));
                    FLinhasDriver += linhas;
                }
                Ejeta();
                if (!FInBeforeNewPage)
                    AntesNovaPagina();
            } else {
                // Straight to the next page the file holds: a page number far beyond them costs nothing.
                const int proxima = e.ArquivoPaginas->ProximaPagina(FPageNumber);
                FPageNumber = proxima > FPageNumber ? proxima : total + 1;
            }
        }
    } catch (...) {
        FimImpr();
        throw;
    }
    FimImpr();
}

void TPrintFast::PPrintFileSaved()
{
    auto &e = estado();
    FAutomatico = true;
    struct TFinal {
        TPrintFast &pf;
        ~TFinal()
        {
            pf.FAutomatico = false;
            pf.FPrintFileSaved = false;
            if (pf.FPreview)
                estado().TimerReimpressao.reset();
        }
    } restaura{*this};

    if (!e.ArquivoPaginas)
        e.ArquivoPaginas = std::make_unique<UnitRel::TFilePage>();
    e.ArquivoPaginas->SetFileName(FNameFilePage);
    if (!e.ArquivoPaginas->OpenFile()) {
        TMessageUtil::Informacao(kMsgAbrePaginas);
        return;
    }
    if (!(FPreview && e.PFPreview)) {
        LacoReimpressao();
        return;
    }
    e.TimerReimpressao = std::make_unique<QTimer>();
    e.TimerReimpressao->setInterval(1);
    QObject::connect(e.TimerReimpressao.get(), &QTimer::timeout, e.TimerReimpressao.get(), [this] {
        try {
            LacoReimpressao();
        } catch (const std::exception &ex) {
            TMessageUtil::Erro(Rtl::ExceptionMessage(ex));
        }
    });
    PFPrev::TPFPreview &form = *e.PFPreview;
    form.OcultaTexto();
    PreparaPreview(form, FWindows.PrintForWindows);
    form.SetPrintFileSaved(true);
    form.exec();
    form.SetPrintFileSaved(false);
    e.PFPreview.reset();
    e.DonoPreview = nullptr;
    if (!FArquivoDoJob.isEmpty())
        QFile::remove(FArquivoDoJob);
}

} // namespace printfast
