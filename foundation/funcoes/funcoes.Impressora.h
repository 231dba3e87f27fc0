#pragma once
// Report printer set-up of the older procedural unit: before a text report prints, its engine takes the
// printer kind, port, page geometry, fonts and effects of the report's RELATORP row (this machine's, else the
// "*DEFAULT*" one, else the caller's defaults), starts the job and sends the printer's initial codes. One-off
// settings left by the printer-configuration window win once over the stored ones.
//
// The settings query is the caller's, with the parameters Sistema, OpcaoMenu and ConfigLocal, for example
//   Select * From RelatorP Where Sistema = :Sistema And OpcaoMenu = :OpcaoMenu And ConfigLocal = :ConfigLocal
// The defaults dataset holds the same setting columns keyed by SISTEMA (the system's number) and OPCAOMENU.
#include <QString>

namespace Db {
class TClientDataSet;
class TConnection;
class TParam;
class TQuery;
} // namespace Db
namespace printfast {
class TPrintFast;
}

namespace funcoes {

// One-off settings for the next report, left by the printer-configuration window. Yes/no values are "True"
// when set; they are present when TamanhoForm is filled.
struct TConfiguracaoImpressaoPendente {
    QString TamanhoForm, LinhasCabecalho, LinhasRodape, Porta, Compressao;
    QString Negrito, Expandido, XL_P, Impressora, EstiloWindows, Paisagem;
    // Page selection of the job.
    QString Paginas;
    bool TodasPaginas = true;
    QString ArquivoPaginas;
    bool ReimprimeArquivoSalvo = false;
};
TConfiguracaoImpressaoPendente &ConfiguracaoImpressaoPendente();

// Prepares the engine for the report of menu option `OpcaoMenu` and starts its job; false only when the
// printer cannot be reached (the user was told). `Numero` and `Rotina` switch the report view off for the
// markup analysis ("MARKUPANA" from 20001 on); callers pass 0 and an empty text.
bool ConfiguraImpressoraRelatorio(printfast::TPrintFast &PrintFast, const QString &OpcaoMenu, Db::TQuery &RelatorP,
                                  Db::TClientDataSet &Padroes, int Numero = 0, const QString &Rotina = QString());

// True when PARAFAT has USARPREVIEWFASTREPORT and it holds "S" (read on the running set-up's query connection).
bool UsaPreviewFastReport();
// The settings query of the running set-up call: its three parameters, one parameter by name. Outside a
// set-up call they raise "RelatorP pertence a um tipo não suportado.".
void DefineParametrosRelatorio(const QString &Sistema, const QString &OpcaoMenu, const QString &ConfigLocal);
Db::TParam &ParametroRelatorio(const QString &Nome);
// The menu option under which settings are kept: prefixed by EmpresaAtual when PARACAD says per company.
QString OpcaoMenuImpressora(Db::TConnection *Conexao, const QString &OpcaoMenu);
// The six "off" codes of the engine's printer kind.
void DesligaEfeitosImpressora(printfast::TPrintFast &PrintFast);

} // namespace funcoes
