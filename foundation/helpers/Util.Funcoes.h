#pragma once
// The newer shared helper class: one process-wide instance of independent helpers for texts, numbers,
// validation, the machine, processes, files and network reachability.
#include "foundation/helpers/Util.Enum.h"
#include "platform/rtl/Classes.h"
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QtCore/qcontainerfwd.h>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Rtl {
class TPersistent;
}

namespace Util::Funcoes {

// Natural person (CPF) or company (CNPJ).
enum TTipoPessoa { tpFisica, tpJuridica };

// Fixed character classes of RetiraCaracteres and IsCaractere.
enum TCaractere { ccEspeciais, ccSimbolos, ccAlfa, ccNormais, ccSimbolosPerigosos };

class TCaracteres {
public:
    constexpr TCaracteres() = default;
    constexpr TCaracteres(std::initializer_list<TCaractere> classes)
    {
        for (TCaractere c : classes)
            FBits |= 1u << c;
    }
    constexpr bool Contains(TCaractere c) const { return (FBits & (1u << c)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }

private:
    unsigned FBits = 0;
};

// The parts of a 44-digit access key of an electronic fiscal document.
struct TChaveAcesso {
    QString UF;             // 1-2
    QString AAMM;           // 3-6
    QString CNPJ;           // 7-20
    QString CPF;            // 10-20, the last 11 digits of the issuer field
    QString Modelo;         // 21-22
    QString Serie;          // 23-25
    QString NumeroDFe;      // 26-34
    QString FormaEmissao;   // 35
    QString CodigoNumerico; // 36-43
    QString DV;             // 44
    QString Completa;
    // True when any part except CPF is blank.
    bool IsEmpty() const;
};

// One row of the GS1 prefix list: the first and last three-digit prefix of a range.
struct TRangePrefixGTIN {
    int fxPrefixIni;
    int fxPrefixFim;
    bool indEsp;           // special use (restricted circulation, coupons, ISSN, ISBN...)
    const char *Descricao; // UTF-8
};

// The constant GS1 prefix table (rows in ascending order).
const TRangePrefixGTIN *PrefixosGS1(int &pQuantidade);

// A process started by the command helpers: its executable and its id.
struct TProcessInformation {
    qint64 dwProcessId = 0;
};

struct TInfoProcesso_ExecComando {
    QString ProcessName; // full path of the started executable
    TProcessInformation ProcessInfo;
};

using TCallBackSaida_ExecComando = std::function<void(const QString &pTexto)>;

// The names of an object's published properties: plain ones and object ones.
struct TPropriedades {
    std::unique_ptr<Rtl::TStringList> Simples;
    std::unique_ptr<Rtl::TStringList> Classes;
};

// The shape of the result of ComparaObjetos: log lines, or one entry per differing property.
enum TModeloLista { mlLog, mlTratar };

// The differences ComparaObjetos finds. With mlLog each line reads "<property>: De <old> para <new>";
// with mlTratar each entry is a property name and its object: for a plain property a list holding the
// single pair <old>=<new>, for an object property the differences inside it.
class TListaDiferencas {
public:
    int Count() const { return FLinhas.Count(); }
    const QString &Strings(int index) const { return FLinhas.Strings(index); }
    // The entry's list (mlTratar); null for log lines.
    const TListaDiferencas *Objects(int index) const;
    const Rtl::TStringList &Linhas() const { return FLinhas; }
    QString Text() const { return FLinhas.Text(); }
    void Add(const QString &pTexto, std::unique_ptr<TListaDiferencas> pObjeto = nullptr);

private:
    Rtl::TStringList FLinhas;
    std::vector<std::unique_ptr<TListaDiferencas>> FObjetos;
};

class TFuncoes {
public:
    static TFuncoes &get();

    TFuncoes(const TFuncoes &) = delete;
    TFuncoes &operator=(const TFuncoes &) = delete;

    // ---- objects through their published properties (names in ascending order) ----

    // A deep copy: object properties and list items are new objects. Null for a null object or a class
    // without a property table. Errors of getters and setters pass.
    std::shared_ptr<Rtl::TPersistent> CopiaObjeto(const Rtl::TPersistent *pObj) const;
    template <typename T> std::shared_ptr<T> CopiaObjeto(const std::shared_ptr<T> &pObj) const
    {
        return std::static_pointer_cast<T>(CopiaObjeto(static_cast<const Rtl::TPersistent *>(pObj.get())));
    }
    // Copies pObj1 into pObj2 when both exist and are of the same class; list items are appended.
    void CopiaObjeto(const Rtl::TPersistent *pObj1, Rtl::TPersistent *pObj2) const;
    // The differences, or null when there are none, the objects are the same, either is null or their
    // classes differ.
    std::unique_ptr<TListaDiferencas> ComparaObjetos(const Rtl::TPersistent *pObj1, const Rtl::TPersistent *pObj2,
                                                     TModeloLista pModeloLista) const;
    // Writes the property from the value when it exists and converts; never raises.
    void PreenchePropriedade(Rtl::TPersistent *pObjeto, const QString &pPropertyName, const QVariant &pValue) const;
    // The value (a date-time as a double, an enumeration as its ordinal, a set as its text); an invalid
    // QVariant for a null object or an unknown property.
    QVariant ValorPropriedade(const Rtl::TPersistent *pObjeto, const QString &pPropertyName) const;
    // Names of the properties that are not objects; null for a null object or one without properties.
    std::unique_ptr<Rtl::TStringList> RetornaListaPropriedades(const Rtl::TPersistent *pObjeto) const;
    TPropriedades RetornaListaPropriedadesDivididas(const Rtl::TPersistent *pObjeto) const;

    // ---- padding and fixed widths ----

    // Trimmed, cut to its last pTamanho characters, zero-filled on the left ("12345", 3 -> "345").
    QString StrZero(const QString &pValor, int pTamanho) const;
    QString StrZero(qint64 pValor, int pTamanho) const;
    QString PadL(const QString &pString, int pTamanho) const;
    QString PadR(const QString &pString, int pTamanho) const;
    QString PadC(const QString &pString, int pTamanho) const;
    QString RetornaEspaco(int pTamanho) const;
    QString CopyRight(const QString &pString, int pQuantidade) const;
    // A long path shortened for display: the start of its folder, "..", the separator and the file name.
    QString ReduzTamanhoPatchFile(const QString &pCaminho, int pTamanho) const;
    QString EliminaEspacoDuplo(const QString &pTexto) const;
    // CR LF after every pTamanhoLinha characters (the text unchanged for a width of 0 or less).
    QString AdicionaQuebraLinha(const QString &pTexto, int pTamanhoLinha) const;

    // ---- digits and characters ----

    QString SoNumero(const QString &pValor) const;
    // Every character is a digit; an empty text counts as a number.
    bool isNumero(const QString &pValor) const;
    int CharToInt(QChar ch) const;
    QChar IntToChar(int pInt) const;
    // The integer value written back without leading zeros; empty when the text is not an integer.
    QString RetiraZeroAEsquerda(const QString &pNumero) const;
    QString Troca(const QString &pString, const QString &pAnterior, const QString &pNovo) const;
    int PosLast(const QString &SubStr, const QString &S) const;
    // From the first Inicio to the first Fim after it; empty when either is missing.
    QString RetornarConteudoEntre(const QString &Frase, const QString &Inicio, const QString &Fim,
                                  bool IncluiInicioFim) const;
    // Trimmed, accented letters made plain, special characters removed.
    QString TrocaAcento(const QString &pTexto) const;
    QString RetiraCaracteres(const QString &pTexto, TCaracteres pCaracteres) const;
    // True when the character belongs to one of the classes; with ccAlfa but not ccNormais an accented
    // letter is replaced by its plain form and the answer is False.
    static bool IsCaractere(QChar &pChar, TCaracteres pCaracteres);
    QString RemoveCaracteresEspeciais(const QString &pTexto) const;

    // ---- numbers ----

    // Half away from zero on the value's 15-digit form.
    double Round(double pValor, int pDecimais) const;
    double Trunc(double pValor, int pDecimais) const;
    double DivisaoSegura(double pDividendo, double pDivisor) const;
    QVariant IIF(bool pCondicao, const QVariant &pResultado1, const QVariant &pResultado2) const;
    // The amount in Portuguese words; pTipo 0 reais, any other value US dollars. Defined for
    // 0 <= value < 10^12; raises Rtl::EConvertError outside.
    QString ValorPorExtenso(double pValor, bool pMoeda = true, int pTipo = 0) const;
    // Display mask for the float formatter ("###,##0.00" for 10 and 2).
    QString MontaMascara(int pTamanho, int pDecimais) const;
    int VersaoEmNumero(const QString &pVersao) const;

    // ---- dates and times typed in edit masks ----

    // Completes a date typed as dd/mm/yyyy (blanks allowed); pAnoBase is the two-digit pivot year.
    // Raises "Período inválido." or "Data inválida.".
    QString CompletaData(const QString &pData, int pAnoBase) const;
    // Completes a time typed as hh:mm or hh:mm:ss; raises "Hora inválida.".
    QString CompletaHora(const QString &pHora) const;

    // ---- taxpayer numbers, barcodes, access keys ----

    QString FormataCNPJCPF(const QString &pCNPJCPF) const;
    bool ValidaCNPJCPF(const QString &pCNPJCPF, TTipoPessoa pTipoPessoa) const;
    // Modulo-11 check digit (weights 2 to 9 from the right); the letters A-Z of an alphanumeric CNPJ weigh
    // their code minus 48; raises Rtl::EConvertError on any other non-digit.
    QString Mod11(const QString &pCodigo) const;
    // True, or raises with the message of the first fault; fills pChaveAcesso.
    bool ValidaChaveAcesso(const QString &pChave, TChaveAcesso &pChaveAcesso) const;
    bool ValidaCodigoEAN(const QString &pCodigo) const;
    bool ValidaPrefixoEANNacional(const QString &pCodigo) const;
    bool ValidaPrefixoGS1(const QString &pCodigo) const;
    // With an acronym: its IBGE state code; otherwise the acronym of the code. Empty when unknown.
    QString RetornaSiglaOuCodigoUF(const QString &pSigla, const QString &pCodigo) const;
    QString retornaDescricaoDiaSemana(int pDia) const;

    // ---- encodings and codes ----

    QString ConverteEspecialXMLToStr(const QString &pTexto) const;
    QString AsciiToHex(const QByteArray &pBinaryString) const;
    // The text in the ANSI code page (WIN1252; '?' for a character it lacks), zero-terminated.
    QByteArray StrToAnsiChar(const QString &pTexto) const;
    // Keyed exclusive or; applying it twice with the same key restores a text without zero bytes.
    QByteArray StrCrypt(const QByteArray &AString, const QByteArray &StrChave) const;
    // Reads pTamanho groups of three decimal digits, last first; raises Rtl::EConvertError on a bad group.
    QString Descripta(const QString &pString, int pTamanho) const;
    QString Base26(qint64 pId) const;
    // Exactly pQuantidadeCasas base-36 digits; raises "Limite excedido.".
    QString Base36(qint64 pNumero, int pQuantidadeCasas) const;
    QString geraCodigoAleatorio() const;
    // Random identifiers (not secrets); pTipo 0 to 6 chooses the alphabet, another value gives "".
    QString GeraStringHash(int pTamanho, int pTipo) const;

    // ---- machine and operating system ----

    // COMPUTERNAME, else the host name.
    QString RetornaNomeMaquina() const;
    QString NomeComputador() const;
    // USERNAME, else USER / LOGNAME, else the logged user.
    QString RetornaNomeUsuarioMaquina() const;
    QString UsuarioLogadoWindows() const;
    QString RetornaIPLocalMaquina() const;
    QString RetornaCaminhoAplicacaoAtual() const;
    // Folder of the system's programs, with a trailing separator.
    QString PathSystem() const;
    QString RetornaModeloCPU() const;
    QString RetornaSistemaOperacionalMaquina() const;
    // Busy percentage of all processors over a short sample; raises "Erro: ..." when unreadable.
    int RetornaPorcetagemUsoCPU() const;
    qint64 RetornaTotalMemoriaRAMEmMegabytes() const;
    qint64 RetornaUsoMemoriaRAMEmMegabytes() const;
    void LigaDesligaCapsLock(bool pLigar) const;

    // ---- disk identification: a stable key of the machine ----

    QString SerialNumHd() const;
    QString SerialSmart() const;
    QString SerialVolume() const;

    // ---- processes ----

    // Runs a command line (program and arguments split as a command line, no shell) without a window and
    // waits for it; True when it exits with code 0. The second form takes the arguments as a list.
    bool ExecComando(const QString &pComando);
    bool ExecComando(const QString &pPrograma, const QStringList &pArgumentos);
    // As ExecComando, passing standard output and error to the callback and/or a text file (emptied first).
    bool ExecComandoECapturaSaida(const QString &pComando, const TCallBackSaida_ExecComando &pCallBackSaida_ExecComando,
                                  const QString &pCaminhoArquivoSaida_ExecComando);
    bool ExecComandoECapturaSaida(const QString &pPrograma, const QStringList &pArgumentos,
                                  const TCallBackSaida_ExecComando &pCallBackSaida_ExecComando,
                                  const QString &pCaminhoArquivoSaida_ExecComando);
    // Ends every process the two methods above are waiting for; with 0 or more seconds, also refuses new
    // ones for that time (the call returns after it).
    void FinalizarProcessos_ExecComando(int pSegundosBloqueioNovosProcessos_ExecComando = -1);
    // The processes the command methods are waiting for now.
    QList<TInfoProcesso_ExecComando> InfoProcessos_ExecComando() const;
    bool BloqueiaNovosProcessos_ExecComando() const;

    // Starts a command line without a window and without waiting; the new process id, 0 when it did not start.
    qint64 CriaProcesso(const QString &pCommand) const;
    QString RetornaNomeProcessoDoProcessInformation(const TProcessInformation &pProcessInformation) const;
    QString RetornaNomeProcessoDoPID(qint64 pProcessID) const;
    int QuantidaProcessoRodando(const QString &pNome) const;
    bool ProcessoExiste(const QString &pExeName, qint64 pIDProcesso) const;
    // The topmost top-level window of the process, 0 when none.
    quintptr GetHWNDFromPID(qint64 pId) const;
    void SetaFocoProcessoExterno(quintptr pHandle) const;
    // End every process of that executable name / that id, with their child processes.
    void FinalizarProcessoPeloNome(const QString &pNomeProcesso) const;
    void FinalizarProcessoPeloPID(qint64 pProcessID) const;

    // ---- services ----

    bool IniciarServico(const QString &pNomeServico) const;
    bool PararServico(const QString &pNomeServico) const;
    Util::Enum::TStatusServico VerificaServico(const QString &pNomeServico) const;

    // ---- files ----

    qint64 TamanhoArquivo(const QString &pNomeArquivo) const;
    QString TamanhoArquivoFromBytesToString(qint64 pTamanhoEmBytes, bool pValorArredondado) const;
    QString TamanhoArquivoFromKilobytesToString(qint64 pTamanhoEmKilobytes, bool pValorArredondado) const;
    QString TamanhoArquivoFromMegabytesToString(qint64 pTamanhoEmMegabytes, bool pValorArredondado) const;
    QString RetornaUltimasLinhasArquivo(const QString &pCaminhoArquivo, int pNumLinhas) const;
    QString ExtractFileNameFromURL(const QString &FileName) const;
    bool ValidaDiretorioVazio(const QString &pCaminhoDir) const;

    // ---- network ----

    // Some network interface other than loopback is up with an address.
    bool VerificaRedeConfigurada() const;
    // A GET of the address of the setting TESTEINTERNETURL answers within 3 s (connect) + 3 s (read).
    bool VerificaConexaoInternet() const;
    // Opening the URL (redirects followed) gives the status 200 or 300.
    bool VerificaConectividade(const QString &pUrl) const;

private:
    TFuncoes();
    ~TFuncoes();

    struct TEstado;
    std::unique_ptr<TEstado> FEstado;
};

} // namespace Util::Funcoes
