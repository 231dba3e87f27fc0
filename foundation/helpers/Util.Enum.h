#pragma once
// System-wide enumerations and the two process-wide values read by the connection, the logs and the
// usage analytics: the current system and the version text.
#include <QString>

namespace Util::Enum {

// Levels of the daily log; the ordinals are stored nowhere but kept as they always were (0 to 3).
enum class TTipoLog { Debug = 0, Info = 1, Alerta = 2, Erro = 3 };

// Where a digital wallet is used: pre-sale or checkout.
enum TTipoFuncCartDigital { tcdPreVenda, tcdCheckout };

// State of an operating-system service.
enum TStatusServico { ssIndefinido, ssNaoInstalado, ssEmExecucao, ssParado, ssPausado };

// The systems of the suite. The ordinals are fixed (other programs store them); 26 to 28 were never used.
// Not to be confused with the session's TSistema, which has its own order and acronyms.
enum TSistemaPlovant : int {
    sisFaturamento = 0,         // FAT
    sisCupomFiscal = 1,         // ECF
    sisNfce = 2,                // NFC
    sisContasReceber = 3,       // REC
    sisContasPagar = 4,         // PAG
    sisCompras = 5,             // CMP
    sisEstoque = 6,             // EST
    sisContabilidade = 7,       // CTB
    sisEscritaFiscal = 8,       // EFS
    sisLojaIntegrada = 9,       // LIT
    sisMultiloja = 10,          // MLT
    sisGestaoEmpresarial = 11,  // ERP
    sisDorvane = 12,            // DRL
    sisVendasDistribuicao = 13, // VD2
    sisPedidosNotas = 14,       // PNF
    sisBackup = 15,             // TVM
    sisCheckout = 16,           // QDX
    sisOrdemServico = 17,       // OSV
    sisFrota = 18,              // FRT
    sisProducao = 19,           // PRD
    sisFolhaPagamento = 20,     // FOL
    sisPatrimonio = 21,         // PAT
    sisRelacionamento = 22,     // CRM
    sisGerencial = 23,          // GER
    sisForcaVendas = 24,        // FVD
    sisTesouraria = 25,         // TES
    sisFaturamentoWeb = 29,     // FTW
    sisNfse = 30                // NFS
};

// The current system: starts as the billing module; the programs leave it there.
TSistemaPlovant SistemaCorrente();
void setSistemaCorrente(TSistemaPlovant pSistema);

// Version text written in every log line; empty until the program's start sets it.
QString TextoVersao();
void setTextoVersao(const QString &pTexto);

// Three-letter acronym and display name of a system; empty text for an ordinal that names none.
QString RetornaSiglaSistema(TSistemaPlovant pSistema);
QString RetornaNomeSistema(TSistemaPlovant pSistema);

// Six-character level text of a log line ("DEBUG ", "INFO  ", "ALERTA", "ERRO  ").
QString RetornaTextoTipoLog(TTipoLog pTipo);

// Service state number of the service manager (1 stopped ... 7 paused) to TStatusServico.
TStatusServico RetornaStatusServico(int pStatus);

} // namespace Util::Enum
