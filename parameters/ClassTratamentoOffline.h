#pragma once
// Answers about offline branch integration, read from PARAWEB (this installation's role and what it
// integrates) and IGFMAQUINA (the branches that run as offline clients). Only reads; every question runs
// its own query on the connection given, so each answer sees the current database.
#include <QString>

namespace Db {
class TConnection;
}

namespace ClassTratamentoOffline {

class TTratamentoOffline {
public:
    // The connection is used, never owned.
    explicit TTratamentoOffline(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The installation works in offline integration: PARAWEB.CLIENTESERVIDOR can be read and the
    // web-service integration (UTILIZAINTEGWEBSERVICE = "S", where the column exists) is not on. Never raises.
    bool FClienteUsaOffline() const;
    // A role is recorded in PARAWEB.CLIENTESERVIDOR. Never raises.
    bool FClienteUsaOfflineLogin() const;
    // This installation is the integration server (CLIENTESERVIDOR exactly "SERVIDOR").
    bool FFilialServidor() const;
    // That company is listed in IGFMAQUINA as an offline client.
    bool FFilialClienteIntegracaoOffLine(const QString &VFCodEmpresa) const;
    // The companies this installation may see, each quoted as an SQL literal, comma-separated: on the
    // server every company of FILIAIS that is not an offline client; on a client its own company.
    QString FRetornaFiliaisPermitidas() const;
    // Payables and receivables integration configured (INTEGPAGAR, INTEGRECEBER exactly "S").
    bool FLiquidacaoPagarConfigurada() const;
    bool FLiquidacaoReceberConfigurada() const;
    // The receivables integration triggers (DOCUREC_/MOVIREC_ INC, ALT, EXC) exist, in any case.
    bool FExisteIntegracaoReceberConfigurada() const;
    // Branches are registered centrally (CADASTROFILIAISCENTRALIZADOR exactly 1, where the column exists).
    bool CadatraTodasFiliaisCentralizador() const;

    // The PARAWEB column holds exactly "S"; false on any failure. The name must be a plain identifier.
    static bool FBuscaParaWebBoolean(Db::TConnection *vpConnection, const QString &vfNomeParametro);

    // The logged user may only consult: one flag for the process, false at start.
    static bool FGetUsuarioApenasConsulta();
    static void PSetUsuarioApenasConsulta(bool VPValor);

private:
    // The first row's value of a PARAWEB column as text ("" without a row).
    QString ParaWeb(const char *pCampo) const;

    Db::TConnection *vConexao;
};

} // namespace ClassTratamentoOffline
