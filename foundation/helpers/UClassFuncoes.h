#pragma once
// Shared helper class: every operation is a class function; nothing is instantiated and no state is kept.
#include "foundation/helpers/UClassFuncoes.Propriedades.h"
#include "platform/rtl/DateTime.h"
#include <QString>
#include <QtCore/qcontainerfwd.h>
#include <memory>

class QVariant;
class QCheckBox;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QModelIndex;
class QPainter;
class QRegularExpression;
class QPixmap;
class QRect;
class QTableView;
class QWidget;

namespace Db {
class TClientDataSet;
class TConnection;
} // namespace Db

namespace Rtl {
class TStringList;
}

namespace UClassFuncoes {

// The relation ComparaValor is asked about.
enum TTipoComparacao { tcIgual, tcMaior, tcMenor };

// Kind of an embedded file: the Qt resource folder it lives in (":/TEXT/", ":/EXEFILE/", ":/DLLFILE/",
// ":/RCDATA/").
enum TTipoRecurso { tpTXT, tpEXE, tpDLL, tpOUTROS };

// The kind of document a folder or printer check is for.
enum TTipoDiretorio { tDirNFe, tDirNFCe, tDirCTe, tDirMDFe, tDirNFSe };

// The state of a grid cell being drawn.
enum TGridDrawStateItem : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = unsigned;

// The record-object operations (RetornaListaPropriedades, ValorPropriedade, PreenchePropriedade,
// CopiaObjeto, ComparaObjetos, StringToStyle) come from TFuncoesPropriedades, so callers find them here.
class TFuncoes : public TFuncoesPropriedades {
public:
    TFuncoes() = delete;

    // ---- rounding and arithmetic ----
    // Every intermediate value of the rounding rules is held in 80-bit extended precision and only the
    // result is narrowed to double; results at the edges (2.675, 1.005...) depend on it.

    // Half away from zero at the requested decimal of the value's 18-digit decimal expansion
    // (2.675 -> 2.67, because the double nearest to 2.675 lies below it).
    static double FRound(int VFCasasDecimais, double VFNumero);
    // The general rule for computed amounts: scaled, cleaned to 15 significant digits, then rounded half
    // away from zero (2.675 -> 2.68).
    static double FRoundCientifico(int Decimals, double Value);
    // ABNT NBR 5891 (half to even; digits after the tie above `Delta` round up), at |pDigits| decimals.
    static double FRoundABNT(double pValue, int pDigits, double Delta = 0.00001);
    // `AValue` rounded half away from zero to a multiple of 10^ADigit.
    static long double SimpleRoundToEX(long double AValue, int ADigit);
    // Truncation toward zero at `VFCasasDecimais` decimals of the value's 15-digit rendering.
    static double fTrunc(int VFCasasDecimais, double VFNumero);
    // Discount value of a percentage, truncated to cents.
    static double RetornaDescontoPercEmValor(double vfValorBruto, double vfDescontoPerc);
    // 0 for a zero divisor or a division that fails (overflow, invalid operation).
    static double DivisaoSegura(double pDividendo, double pDivisor);
    // Equal when the values differ by at most `pDifPermitida` (0.001 when 0).
    static bool ComparaValor(double pValor1, double pValor2, double pDifPermitida, TTipoComparacao pTipoComparacao);
    static QVariant IIF(bool pCondicao, const QVariant &pResultado1, const QVariant &pResultado2);
    static int BooleanToInt(bool pBool);
    static bool IntToBoolean(int pInt);

    // ---- fixed-width and numeric texts ----

    // Trimmed, cut to its last VFTamanho characters, zero-filled on the left ("12345", 3 -> "345").
    static QString StrZero(const QString &VFString, int VFTamanho);
    static QString PadL(const QString &VFString, int VFTamanho);
    static QString PadR(const QString &pString, int pTamanho);
    static QString PadC(const QString &VFString, int VFTamanho);
    static QString RetornaEspaco(int VFTamanho);
    static QString Replicar(const QString &pChr, int pQtde);
    static QString SoNumero(const QString &pValor);
    // The text converts to a 32-bit signed integer.
    static bool IsNumero(const QString &pValor);
    // Every character is 0 to 9 (true for an empty text).
    static bool IsNumero2(const QString &pTexto);
    // 1 -> A, 26 -> Z, 27 -> AA.
    static QString Base26(int pNumero);
    // Exactly pQuantidadeCasas base-36 digits; raises "Limite excedido." when the number does not fit.
    static QString Base36(int pNumero, int pQuantidadeCasas);

    // ---- text search, replacement and cleaning ----

    static bool Acha(const QString &pParte, const QString &pString);
    static bool LocalizaStringEmOutraString(const QString &VFParte, const QString &VFString);
    // Every occurrence of pAnterior replaced by pNovo; with pManterPosicaoCampo the replacement keeps the
    // columns of what follows (blank-filled when shorter, overwriting when longer).
    static QString Troca(const QString &pString, const QString &pAnterior, const QString &pNovo,
                         bool pManterPosicaoCampo = false);
    static QString RemoveExcessoEspacos(const QString &pTexto);
    // Trimmed, accented letters made plain, symbols removed.
    static QString TrocaAcento(const QString &pTexto);
    static QString removeCaracterEspecial(const QString &pTexto, bool pCaracterExtra);
    // Repairs special characters and UTF-8 text read as single bytes, then TrocaAcento.
    static QString TrocaCharEspecial(const QString &pTexto);
    static bool possuiCaraterEspecial(const QString &pTexto);
    // Warns about tab, vertical tab, quotes, '<', '>' and '|' and answers true when there is any.
    static bool VerificaCaracteresInvalidos(const QString &pTexto);
    // Only digits and capital letters A to Z (and blanks when pIgnoraEspaco).
    static bool ValidaLetrasNumeros(const QString &pTexto, bool pIgnoraEspaco);
    // Wrapped into lines of pQtdCaracterLinha characters, each after the first preceded by pMargem.
    static QString RetornaTextoFormatado(const QString &pTexto, int pQtdCaracterLinha, const QString &pMargem,
                                         const QString &pTrocaEnter);
    // Sorts in place in the string list's order (case-insensitive by the locale unless the list says else).
    static void ordenaTStrings(Rtl::TStringList &pLista);
    static void ordenaTStrings(QStringList &pLista);

    // ---- validation ----

    // Same check as UValidacoes::TValidacoes::ValidaCPFCNPJ.
    static bool ValidaCNPJCPF(const QString &pCNPJCPF, const QString &pTipoPessoa);

    // ---- fiscal documents ----

    // Invoice series between the numeric form (0 to 999) and the two-character one of the contingency
    // series 910 to 979 (a letter A to G for 91 to 97, then a digit). pRetornarCodigo asks for the letter
    // form; pNormalizada gives a numeric series above 909 as its last two digits. Never raises.
    static QString RetornaSerieConvertida(const QString &pSerie, bool pRetornarCodigo, bool pNormalizada);
    // A numeric series above 909, or a non-numeric one holding one of the capitals A to G.
    static bool VerificaSerieContingencia(const QString &pSerie);
    // The item needs a CEST code: by its CSOSN for a Simples Nacional company, else by its CST.
    static bool VerificaUtilizacaoCEST(const QString &pCSOSN, const QString &pCST, bool pSimplesNacional);
    // The random code of an access key, zero-filled to pQtdeCaracter, is not a trivial sequence of the
    // fixed list and differs from pCodComparado.
    static bool ValidaNumeroNaoPermitido(const QString &pCodGerado, const QString &pCodComparado, int pQtdeCaracter);
    // The recipient lies in the SUFRAMA free-trade area (AC, AM, RO, RR, and in AP only Macapá and Santana
    // unless pSoEstado).
    static bool validaEstadoCidadeSUFRAMA(const QString &pEstado, const QString &pMunicipio, bool pSoEstado);
    // The state's full name; empty for an unknown code. pUpperCase upper-cases the letters a to z only.
    static QString RetornaNomeEstado(const QString &pUF, bool pUpperCase);
    // The installation issues NF-e: the session's company has a TIPOAMBIENTE in PARANFE and the session's
    // NFe module flag is set. Database errors pass.
    static bool EmitirNFe(Db::TConnection &pConexao);
    // The company's PARANFE row has PORTALFISCAL and VERSAOPROCDISTXML filled.
    static bool VerificaInfParaNFe(Db::TConnection &pConexao, const QString &VfCodEmpresa);
    // Whether the routine that transmits NF-e left in contingency should open: 0 no, 1 the user chose to,
    // 2 it opens without asking (3 days or more and PARADIV TRANSMISSAONFECONTIGENCIA is 0). Marks the
    // form's caption when such an NF-e exists.
    static int ValidaContingenciaEpec(Db::TConnection &pConexao, const QString &VfCodEmpresa, QWidget *VpForm);
    // The folder is filled and exists; otherwise false and, with pMostraMensagem, a warning with the hint
    // of the document kind.
    static bool ValidaDiretorioXML(const QString &pDir, TTipoDiretorio pTipoDir, bool pMostraMensagem);
    // Links the CST to each CFOP of the list (four characters at 1, 7, 13 and 19); the outcome of the last
    // insert. Failures are shown ("Falha ao vincular CST ao CFOP.") and answer false.
    static bool InsereCST_CFOP(Db::TConnection &pConexao, const QString &pCST, const QString &pCFOP);
    // Asks the user (with the right to the CST routine) to link a CST and its CFOPs, and links them.
    static bool AssociaCSTCFOP(Db::TConnection &pConexao, const QString &pCST, const QString &pCFOP,
                               const QString &pCodProd, int pQtdeCFOP);
    // The link exists, or AssociaCSTCFOP made it.
    static bool ValidaCSTCFOP(Db::TConnection &pConexao, const QString &pCST, const QString &pCFOP,
                              const QString &pCodProd, int pQtdeCFOP);
    // A default printer is installed and reachable; otherwise false and, with pMostraMensagem, a warning.
    static bool ImpressoraPadraoDisponivel(bool pMostraMensagem, TTipoDiretorio pTipo);
    // The user's level (0 to 3) for the menu option in ACESSOS; 3 for "ADMIN" and "MESTRE" (exact case).
    // Only existing, active users have a level at all.
    static int RetornaNivelAcesso(Db::TConnection &pConexao, const QString &pUsuario, const QString &pOpcaoMenu);

    // ---- barcodes, e-mail and telephone numbers ----

    // GTIN-8/12/13/14 with a correct check digit.
    static bool validaCodigoEAN(const QString &pCodigo);
    // Brazilian GS1 prefixes 789 and 790.
    static bool validaPrefixoEANNacional(const QString &pCodigo);
    // The code's GS1 prefix is allocated.
    static bool ValidaPrefixoGS1(const QString &pCodigo);
    static bool validaEmail(const QString &pEmail);
    // The address's domain belongs to the Brazilian domains of the web-mail providers.
    static bool validaEmailHotmail(const QString &pEmail);
    static bool validaEmailGmail(const QString &pEmail);
    static bool validaSMTPHotmail(const QString &pSMTP);
    // NNNN-NNNN, NNNNN-NNNN, (AA)NNNN-NNNN, a carrier or country prefix kept in front of "(AA)";
    // 0800/0500/0300 numbers stay digits.
    static QString AplicaMascaraTelefone(const QString &pNumero);
    static QString SoNumeroTelefone(const QString &pNumero);
    // The telephone patterns T2 (8 or 9 digits) and T3 (area code, carrier prefix) of the display masks.
    static const QRegularExpression &PadraoTelefoneT2();
    static const QRegularExpression &PadraoTelefoneT3();
    // r becomes the template with $N (and $NN when the expression has that many groups) replaced by the
    // groups of the first match of re in texto (text outside the match dropped); false, r untouched, when
    // nothing matches.
    static bool PreencheModelo(const QString &texto, const QRegularExpression &re, const QString &modelo, QString &r);

    // ---- dates and times ----

    // Completes a date typed in a "dd/mm/yyyy" mask; raises "Período inválido." for a three-digit year.
    static QString MontaAno(const QString &pData, int pAnoBase);
    // Completes, checks and rewrites the date of a line edit (with or without a "99/99/9999" input mask),
    // alerting and focusing it when it is wrong.
    static bool ValidaData(QLineEdit *pData, const QString &pLabelData, bool pPermiteVazio, int pAnoBase);
    // As ValidaData for a period; pDataAtiva ("Ini" or "Fim") names the edit the user just left.
    static bool ValidaDataIniFim(QLineEdit *pDataIni, QLineEdit *pDataFim, const QString &pLabelIni,
                                 const QString &pLabelFim, const QString &pDataAtiva, bool pIgual, int pAnoBase,
                                 bool pValidaDataIni);
    // "hh:mm" with both parts filled and a valid time; pMensagemRetorno becomes "Hora inválida" when not.
    static bool validaHora(const QString &pHora, QString &pMensagemRetorno);
    static QString MontaHora(const QString &pHora);
    // "05 de Março de 2024".
    static QString DataExtensa(Rtl::TDateTime pData);
    // "Janeiro" ... "Dezembro"; empty outside 1 to 12.
    static QString NomeMes(int pMes);
    // The first day on or after pData that is no Saturday, Sunday or holiday of FERIADOS.
    static Rtl::TDateTime RetornaDataUtil(Rtl::TDateTime pData, Db::TConnection &pConexao);
    // The server's date as "dd/mm/yyyy"; empty when no row comes back.
    static QString DataCorrenteSrvDados(Db::TConnection &pConexao);

    // ---- processes, windows and the machine ----

    // Starts the command line (program and arguments, no shell) without a window; its id, 0 when it did
    // not start.
    static quint32 CriaProcesso(const QString &pCommand);
    // The process runs and its executable's file name contains pExeName (ignoring case).
    static bool ProcessoExiste(const QString &pExeName, int pIDProcesso);
    // The topmost top-level window of the process, 0 when none.
    static quintptr GetHWNDFromPID(quint32 pId);
    static void SetaFocoProcessoExterno(quintptr pHandle);
    // Ends every process whose executable file name or full path is pNomeExe (ignoring case).
    static void FinalizaProcesso(const QString &pNomeExe);
    // The process of the active window: this process while one of its windows is active, else 0.
    static int RetornaIdProcesso();
    // The host name, at most 15 characters.
    static QString NomeComputador();
    // The same text on every call on the same machine (disk serial, else the volume serial).
    static QString SerialNumHd();
    // pNumeroBuild >= the Windows build kept in the registry; raises Rtl::EConvertError when it is missing.
    static bool VerificaBuildWindows(int pNumeroBuild);
    // Some network connection is up; when none is and pMostraMsg is set, raises "Não foi encontrada
    // conexão com a internet!...".
    static bool conectadoInternet(bool pMostraMsg);
    // A GET of the address (http:// put in front unless it has http:// or https://) answers 200 or 302.
    static bool ValidaLink(const QString &pUrl);
    static void AbrirLink(const QString &pURL);
    // A window over the main window, or a child over its parent window.
    static void CentralizaForm(QWidget *pForm);
    // pTamanho random characters of the alphabet pTipo (0 to 6); empty for another type.
    static QString GeraStringHash(int pTamanho, int pTipo);

    // ---- files ----

    // Writes the resource ":/<type>/<pIDRecurso>" to pCaminho/pNomeArquivo (the program's folder when
    // pCaminho is empty) unless that file already holds the same content; a differing file is replaced.
    // True when the file holds the resource afterwards; false for a missing resource or a failed write.
    static bool ExtraiRecurso(const QString &pIDRecurso, const QString &pNomeArquivo, TTipoRecurso pTipoRecurso,
                              const QString &pCaminho);
    // pDiretorio/name of every file (hidden ones too) and, with pSubDir, of every sub-folder; by name.
    static std::unique_ptr<Rtl::TStringList> ListarArquivos(const QString &pDiretorio, bool pSubDir);
    static void CriaPastaNoFilePath(const QString &pNomePasta);
    // Deletes the files directly inside the folder; sub-folders stay, undeletable files are skipped.
    static void DeletaTodosArquivosNoDiretorio(const QString &pPasta);
    // Extracts the zip's items whose top-level name matches the wildcard pFiltro (all when empty) into
    // the folder, replacing files already there. Entries that would land outside the folder (by their name or
    // through a link already in the folder) are refused; links and devices are skipped; "." is the folder itself.
    // True when the archive was read to its end and every chosen entry was written. Extraction stops, false,
    // past the setting LIMITE_DESCOMPACTAR bytes in all (16 GiB by default).
    static bool ShellUnzip(const QString &pArquivoZip, const QString &pPastaDestino, const QString &pFiltro);

    // ---- grids: a QTableView over a Db::TDataSetModel ----

    // Sorts by the clicked column: ascending, descending on a second click (index FIELD_INV).
    static void ordenaColuna(QTableView *pGrid, int pColuna, Db::TClientDataSet *pDataSet, const QString &pComplemento);
    // Draws image pImagem in the cell when its column shows the field pColunaNome.
    static void DesenhaNoGrid(QPainter &pCanvas, QTableView *Sender, int pColuna, const QRect &pRect,
                              const QList<QPixmap> &pImagemList, const QString &pColunaNome, int pImagem);
    // Draws a cell of a grid whose first column shows the MARCADOR field as image 1 (marked) or 0.
    static void DBGridImgMarcadorGenerico(QPainter &pCanvas, QTableView *Sender, const QRect &Rect,
                                          const QModelIndex &Celula, TGridDrawState State,
                                          const QList<QPixmap> &ImageListMarcadores);
    // Marks (1) or unmarks (0) every row from the check box.
    static void DBGridMarcaTodosGenerico(Db::TClientDataSet *pDataSet, QCheckBox *pCheck);
    // Toggles the current row's mark and keeps the "all" check box in step.
    static void DBGridMarcadorGenerico(QTableView *pDBGrid, Db::TClientDataSet *pDataSet, QCheckBox *pCheckBoxTodos);
    // For a wheel event: the up-arrow (forward) or down-arrow (backward) key press that replaces it, for
    // the caller's event filter to send to the grid; Handled becomes false. Null for other events.
    static std::unique_ptr<QKeyEvent> PScrollDbGrid(const QEvent &Msg, bool &Handled);
};

} // namespace UClassFuncoes
