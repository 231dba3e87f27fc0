#pragma once
// The one process-wide owner of the database connection: finds the database from the installation's
// configuration sources, keeps the shared connection and offers transactions and server facts.
#include "platform/rtl/DateTime.h"
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}

namespace Util::Conexao {

class TConexao {
public:
    static TConexao &get();
    static TConexao &getInstance() { return get(); }
    // Frees the singleton and its shared connection, as the end of the process does.
    static void Finaliza();

    ~TConexao();

    // The shared connection, created from the configuration sources on first use; null when no source
    // names a database.
    Db::TConnection *getConn();

    std::unique_ptr<Db::TConnection> CreateConnection();
    std::unique_ptr<Db::TConnection> CreateConnection(const QString &pCaminhoBD, const QString &pUsuarioBD,
                                                      const QString &pSenhaBD);
    bool DefineParametrosConexaoTemp(const QString &pCaminhoBD, const QString &pUsuarioBD, const QString &pSenhaBD);
    bool DefineParametrosPadrao();
    bool TestaConexao();
    static void CloneConnection(Db::TConnection *pConexaoBase, Db::TConnection *pConexaoDest);

    Rtl::TDateTime DataServidor();
    QString HoraServidor();
    int QuantidadeUsuariosConectados();

    bool iniciaTransacao(Db::TConnection *pConexao = nullptr);
    bool confirmaTransacao(Db::TConnection *pConexao = nullptr);
    bool cancelaTransacao(Db::TConnection *pConexao = nullptr);

    bool VerificaParametrosConexaoRegistroWindows(const QString &pKeyName);
    bool AtualizaOuInsereParametrosConexaoRegistroWindows(const QString &pKeyName, const QString &pCaminhoBD,
                                                          const QString &pUsuarioBD, const QString &pSenhaBD);

    QString CaminhoBD();
    QString CaminhoBDRegistroWindows() const { return vCaminhoBDRegistroWindows; }
    QString UsuarioBDRegistroWindows() const { return vUsuarioBDRegistroWindows; }
    QString SenhaBDRegistroWindows() const { return vSenhaBDRegistroWindows; }

    // Installation settings with the system's defaults.
    static QString UsuarioPadrao();
    static QString SenhaPadrao();
    static QString ChaveRegistroPadrao();

private:
    TConexao() = default;
    void CarregaParametros();
    std::unique_ptr<Db::TConnection> MontaConexao(const QString &pCaminhoBD, const QString &pUsuarioBD,
                                                  const QString &pSenhaBD) const;
    Db::TConnection *conexaoOuCompartilhada(Db::TConnection *pConexao);

    std::unique_ptr<Db::TConnection> vConexao;
    QString vCaminhoBD;
    QString vUsuarioBD;
    QString vSenhaBD;
    QString vCaminhoBDRegistroWindows;
    QString vUsuarioBDRegistroWindows;
    QString vSenhaBDRegistroWindows;
};

} // namespace Util::Conexao
