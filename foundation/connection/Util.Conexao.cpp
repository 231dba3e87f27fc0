#include "foundation/connection/Util.Conexao.h"
#include "foundation/connection/Util.WindowsRegistry.h"
#include "foundation/helpers/Util.Criptografia.h"
#include "foundation/helpers/Util.Enum.h"
#include "foundation/log/Util.LogArquivo.h"
#include "platform/db/Db.h"
#include "platform/os/Os.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/Win1252.h"
#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QTextStream>

namespace Util::Conexao {

namespace {
const QString kOrigem = QStringLiteral("TConexao");
const QString kCrLf = QStringLiteral("\r\n");
const QString kChaveSuite = QStringLiteral("SOFTWARE\\Korvel");

Util::LogArquivo::TLogArquivo &log()
{
    return Util::LogArquivo::RetornaLogArquivo();
}
Util::Criptografia::TCriptografia &cripto()
{
    return *Util::Criptografia::TCriptografia::get();
}

std::unique_ptr<TConexao> &instancia()
{
    static std::unique_ptr<TConexao> i;
    return i;
}

QString arquivoDoPrograma(const QString &nome)
{
    return Os::ProgramDir() + nome;
}
} // namespace

TConexao &TConexao::get()
{
    auto &i = instancia();
    if (!i)
        i.reset(new TConexao());
    return *i;
}

void TConexao::Finaliza()
{
    instancia().reset();
}

TConexao::~TConexao() = default;

QString TConexao::UsuarioPadrao()
{
    return Os::Setting(QStringLiteral("DB_USER"), QStringLiteral("SYSDBA"));
}
QString TConexao::SenhaPadrao()
{
    return Os::Setting(QStringLiteral("DB_PASSWORD"), QStringLiteral("quillfern"));
}
QString TConexao::ChaveRegistroPadrao()
{
    return Os::Setting(QStringLiteral("REGISTRY_KEY"), QStringLiteral("Plovant"));
}

std::unique_ptr<Db::TConnection> TConexao::MontaConexao(const QString &pCaminhoBD, const QString &pUsuarioBD,
                                                        const QString &pSenhaBD) const
{
    auto c = std::make_unique<Db::TConnection>();
    QStringList &p = c->Params();
    p.clear();
    const bool backup = Util::Enum::RetornaSiglaSistema(Util::Enum::SistemaCorrente()) == QLatin1String("TVM");
    p << (backup ? QStringLiteral("SQLDialect=3") : QStringLiteral("SQLDialect=1"));
    p << QStringLiteral("DriverID=FB");
    c->setDriverName(QStringLiteral("FB"));
    p << QStringLiteral("Database=%1").arg(pCaminhoBD);
    p << QStringLiteral("User_Name=%1").arg(pUsuarioBD);
    p << QStringLiteral("Password=%1").arg(pSenhaBD);
    p << QStringLiteral("CharacterSet=WIN1252");
    c->setLoginPrompt(false);
    c->FormatOptions().OwnMapRules = true;
    c->FormatOptions().MapRules.clear();
    c->FormatOptions().MapRules.append({Db::TFieldType::ftDateTime, Db::TFieldType::ftDateTime});
    c->TxOptions().Isolation = Db::TIsolation::xiReadCommitted;
    return c;
}

void TConexao::CarregaParametros()
{
    vCaminhoBD.clear();
    vUsuarioBD.clear();
    vSenhaBD.clear();
    log().Debug(kOrigem, QStringLiteral("CarregaParametros"));
    log().Debug(kOrigem, QStringLiteral("Caminho atual: ") + Os::ProgramDir());
    try {
        const QString sigla = Util::Enum::RetornaSiglaSistema(Util::Enum::SistemaCorrente());
        if (sigla == QLatin1String("TVM")) {
            if (VerificaParametrosConexaoRegistroWindows(
                    Util::Enum::RetornaNomeSistema(Util::Enum::SistemaCorrente()))) {
                log().Debug(kOrigem, QStringLiteral("Carregando parâmetros de conexão via Registro do Windows"));
                vCaminhoBD = vCaminhoBDRegistroWindows;
                vUsuarioBD = vUsuarioBDRegistroWindows;
                vSenhaBD = vSenhaBDRegistroWindows;
            }
            return;
        }
        if (sigla == QLatin1String("QDX")) {
            const QString arquivo = arquivoDoPrograma(QStringLiteral("PlovantCheckout.ini"));
            if (QFile::exists(arquivo)) {
                log().Debug(kOrigem, QStringLiteral("Carregando parâmetros de conexão via PlovantCheckout.ini"));
                Rtl::TIniFile ini(arquivo);
                vCaminhoBD = ini.ReadString(QStringLiteral("CONEXAO"), QStringLiteral("Caminho"), QString());
                vUsuarioBD = ini.ReadString(QStringLiteral("CONEXAO"), QStringLiteral("Usuario"), QString());
                if (vUsuarioBD.isEmpty())
                    vUsuarioBD = UsuarioPadrao();
                const QString senha = ini.ReadString(QStringLiteral("CONEXAO"), QStringLiteral("Senha"), QString());
                vSenhaBD = senha.isEmpty() ? SenhaPadrao() : cripto().DecriptaASCII(senha, senha.size() / 3);
            }
            return;
        }

        const QString caminhoIni = arquivoDoPrograma(QStringLiteral("Caminho.ini"));
        const QString caminhoDir = arquivoDoPrograma(QStringLiteral("Caminho.dir"));
        if (QFile::exists(caminhoIni)) {
            log().Debug(kOrigem, QStringLiteral("Carregando parâmetros de conexão via Caminho.ini"));
            Rtl::TIniFile ini(caminhoIni);
            for (const QString &secao :
                 {QStringLiteral("DATABASE"), QStringLiteral("DATABASENF"), QStringLiteral("DATABASEESTOQUE")}) {
                vCaminhoBD = ini.ReadString(secao, QStringLiteral("Caminho"), QString());
                vUsuarioBD = ini.ReadString(secao, QStringLiteral("Usuario"), QString());
                vSenhaBD = ini.ReadString(secao, QStringLiteral("Senha"), QString());
                if (!vCaminhoBD.isEmpty() || !vUsuarioBD.isEmpty() || !vSenhaBD.isEmpty())
                    break;
            }
            if (!vUsuarioBD.isEmpty())
                vUsuarioBD = cripto().decriptaString(vUsuarioBD);
            if (!vSenhaBD.isEmpty())
                vSenhaBD = cripto().decriptaString(vSenhaBD);
        } else if (QFile::exists(caminhoDir)) {
            log().Debug(kOrigem, QStringLiteral("Carregando parâmetros de conexão via Caminho.dir"));
            QFile f(caminhoDir);
            if (!f.open(QIODevice::ReadOnly))
                throw Rtl::EInOutError(
                    QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(caminhoDir, f.errorString()));
            QByteArray linha = f.readLine();
            while (linha.endsWith('\n') || linha.endsWith('\r'))
                linha.chop(1);
            vCaminhoBD = Rtl::FromWin1252(linha);
            vUsuarioBD = UsuarioPadrao();
            vSenhaBD = SenhaPadrao();
        } else if (VerificaParametrosConexaoRegistroWindows(ChaveRegistroPadrao())) {
            log().Debug(kOrigem, QStringLiteral("Carregando parâmetros de conexão via Registro do Windows"));
            vCaminhoBD = vCaminhoBDRegistroWindows;
            vUsuarioBD = vUsuarioBDRegistroWindows;
            vSenhaBD = vSenhaBDRegistroWindows;
        }

        const QString plovantIni = arquivoDoPrograma(QStringLiteral("Plovant.ini"));
        if (QFile::exists(plovantIni)) {
            log().Debug(kOrigem, QStringLiteral("Carregando parâmetros de conexão via Plovant.ini"));
            Rtl::TIniFile ini(plovantIni);
            const QString usuario = ini.ReadString(QStringLiteral("Conexao"), QStringLiteral("Usuario"), QString());
            const QString senha = ini.ReadString(QStringLiteral("Conexao"), QStringLiteral("Senha"), QString());
            vUsuarioBD = usuario.isEmpty() ? UsuarioPadrao() : cripto().decriptaString(usuario);
            vSenhaBD = senha.isEmpty() ? SenhaPadrao() : cripto().decriptaString(senha);
        }
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Não foi possível conectar ao banco de dados. ") + kCrLf +
                             Rtl::ExceptionMessage(e));
    }
}

QString TConexao::CaminhoBD()
{
    if (vCaminhoBD.isEmpty() || vUsuarioBD.isEmpty() || vSenhaBD.isEmpty())
        CarregaParametros();
    return vCaminhoBD;
}

Db::TConnection *TConexao::getConn()
{
    if (!vConexao) {
        CarregaParametros();
        vConexao = CreateConnection(vCaminhoBD, vUsuarioBD, vSenhaBD);
    } else if (!vConexao->Connected()) {
        vConexao->Open();
    }
    return vConexao.get();
}

std::unique_ptr<Db::TConnection> TConexao::CreateConnection()
{
    if (vCaminhoBD.isEmpty() || vUsuarioBD.isEmpty() || vSenhaBD.isEmpty())
        CarregaParametros();
    return CreateConnection(vCaminhoBD, vUsuarioBD, vSenhaBD);
}

std::unique_ptr<Db::TConnection> TConexao::CreateConnection(const QString &pCaminhoBD, const QString &pUsuarioBD,
                                                            const QString &pSenhaBD)
{
    if (pCaminhoBD.isEmpty())
        return nullptr;
    auto c = MontaConexao(pCaminhoBD, pUsuarioBD.isEmpty() ? UsuarioPadrao() : pUsuarioBD,
                          pSenhaBD.isEmpty() ? SenhaPadrao() : pSenhaBD);
    try {
        c->Open();
    } catch (const std::exception &e) {
        const QString texto = QStringLiteral("Ocorreu um erro ao ao tentar comunicar com o banco de dados.") + kCrLf +
            QStringLiteral("Motivo: ") + Rtl::ExceptionMessage(e);
        log().Erro(kOrigem, texto);
        throw Rtl::Exception(texto);
    }
    return c;
}

bool TConexao::DefineParametrosConexaoTemp(const QString &pCaminhoBD, const QString &pUsuarioBD,
                                           const QString &pSenhaBD)
{
    if (!vConexao)
        vConexao = MontaConexao(pCaminhoBD, pUsuarioBD, pSenhaBD);
    else if (vConexao->Connected())
        vConexao->Close();
    vCaminhoBD = pCaminhoBD;
    vUsuarioBD = pUsuarioBD;
    vSenhaBD = pSenhaBD;
    vConexao->setParam(QStringLiteral("Database"), pCaminhoBD);
    vConexao->setParam(QStringLiteral("User_Name"), pUsuarioBD);
    vConexao->setParam(QStringLiteral("Password"), pSenhaBD);
    try {
        vConexao->Open();
    } catch (const std::exception &e) {
        log().Erro(kOrigem,
                   QStringLiteral("Ocorreu um erro ao tentar comunicar com o banco de dados.") + kCrLf +
                       QStringLiteral("Motivo: ") + Rtl::ExceptionMessage(e));
        throw Rtl::Exception(QStringLiteral("Não foi possível estabelecer a conexão com o banco de dados."));
    }
    return true;
}

bool TConexao::DefineParametrosPadrao()
{
    if (vConexao) {
        vConexao->Close();
        vConexao.reset();
    }
    getConn();
    return true;
}

bool TConexao::TestaConexao()
{
    try {
        if (vCaminhoBD.isEmpty() || vUsuarioBD.isEmpty() || vSenhaBD.isEmpty())
            CarregaParametros();
        auto c = MontaConexao(vCaminhoBD, vUsuarioBD, vSenhaBD);
        c->Open();
        const bool aberta = c->Connected();
        c->Close();
        return aberta;
    } catch (...) {
        return false;
    }
}

void TConexao::CloneConnection(Db::TConnection *pConexaoBase, Db::TConnection *pConexaoDest)
{
    pConexaoDest->Close();
    pConexaoDest->setDriverName(pConexaoBase->DriverName());
    pConexaoDest->setLoginPrompt(pConexaoBase->LoginPrompt());
    pConexaoDest->Params() = pConexaoBase->Params();
    pConexaoDest->ResourceOptions() = pConexaoBase->ResourceOptions();
    pConexaoDest->UpdateOptions() = pConexaoBase->UpdateOptions();
    pConexaoDest->FetchOptions() = pConexaoBase->FetchOptions();
    pConexaoDest->TxOptions() = pConexaoBase->TxOptions();
    // CopiaOpcoesFormato: the rules are copied one by one, in order.
    Db::TFormatOptions &destino = pConexaoDest->FormatOptions();
    const Db::TFormatOptions &origem = pConexaoBase->FormatOptions();
    destino.OwnMapRules = origem.OwnMapRules;
    destino.MapRules.clear();
    for (const auto &regra : origem.MapRules)
        destino.MapRules.append(regra);
    pConexaoDest->Open();
}

Rtl::TDateTime TConexao::DataServidor()
{
    Rtl::TDateTime resultado = Rtl::Date();
    Db::TQuery q(getConn());
    q.SQL().setText(QStringLiteral("  SELECT CAST('NOW' AS DATE) AS DATA FROM RDB$DATABASE"));
    q.Open();
    if (!q.IsEmpty())
        resultado = q.FieldByName(QStringLiteral("DATA")).AsDateTime();
    return resultado;
}

QString TConexao::HoraServidor()
{
    QString resultado = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    Db::TQuery q(getConn());
    q.SQL().setText(QStringLiteral("  SELECT cast('now' as Timestamp) as Data FROM rdb$database"));
    q.Open();
    if (!q.IsEmpty())
        resultado = q.FieldByName(QStringLiteral("Data")).AsDateTime().ToQTime().toString(QStringLiteral("HH:mm:ss"));
    return resultado;
}

int TConexao::QuantidadeUsuariosConectados()
{
    Db::TConnection *conn = getConn();
    // A statement outside a transaction sees a fresh snapshot of the monitoring tables. Inside one, a
    // connection of its own is used, so the caller's transaction is never dropped.
    std::unique_ptr<Db::TConnection> propria;
    if (conn && conn->InTransaction()) {
        propria = CreateConnection();
        conn = propria.get();
    }
    Db::TQuery q(conn);
    q.SQL().setText(QStringLiteral("SELECT MON$REMOTE_ADDRESS as IP, COUNT(*) FROM MON$ATTACHMENTS "
                                   "WHERE MON$SYSTEM_FLAG = 0 GROUP BY 1"));
    q.Open();
    // The server reports address and port ("127.0.0.1/50950"): one machine is one address.
    QSet<QString> maquinas;
    for (; !q.Eof(); q.Next())
        maquinas.insert(q.FieldByName(QStringLiteral("IP")).AsString().section(QLatin1Char('/'), 0, 0));
    return static_cast<int>(maquinas.size());
}

Db::TConnection *TConexao::conexaoOuCompartilhada(Db::TConnection *pConexao)
{
    if (pConexao)
        return pConexao;
    Db::TConnection *c = getConn();
    if (!c)
        throw Rtl::Exception(QStringLiteral("Nenhum banco de dados configurado."));
    return c;
}

bool TConexao::iniciaTransacao(Db::TConnection *pConexao)
{
    try {
        Db::TConnection *shared = getConn();
        Db::TConnection *c = pConexao ? pConexao : shared;
        if (!c)
            throw Rtl::Exception(QStringLiteral("Nenhum banco de dados configurado."));
        if (c->InTransaction())
            return true;
        c->TxOptions().Isolation = Db::TIsolation::xiReadCommitted;
        c->StartTransaction();
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Não foi possível iniciar a transação. ") + kCrLf +
                             Rtl::ExceptionMessage(e));
    }
    return true;
}

bool TConexao::confirmaTransacao(Db::TConnection *pConexao)
{
    try {
        Db::TConnection *c = conexaoOuCompartilhada(pConexao);
        if (c->InTransaction())
            c->Commit();
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Não foi possível confirmar a transação. ") + kCrLf +
                             Rtl::ExceptionMessage(e));
    }
    return true;
}

bool TConexao::cancelaTransacao(Db::TConnection *pConexao)
{
    try {
        Db::TConnection *c = conexaoOuCompartilhada(pConexao);
        if (c->InTransaction())
            c->Rollback();
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Não foi possível cancelar a transação. ") + kCrLf +
                             Rtl::ExceptionMessage(e));
    }
    return true;
}

bool TConexao::VerificaParametrosConexaoRegistroWindows(const QString &pKeyName)
{
    log().Debug(kOrigem,
                QStringLiteral("Verificando parâmetros de conexão no Registro do Windows para a chave: ") + pKeyName);
    const QString chave = pKeyName.isEmpty() ? ChaveRegistroPadrao() : pKeyName;
    try {
        auto &reg = *Util::WindowsRegistry::TWindowsRegistryUtil::get();
        if (reg.KeyExists(chave) && reg.ValueExists(chave, QStringLiteral("CaminhoBD"))) {
            vCaminhoBDRegistroWindows.clear();
            vCaminhoBDRegistroWindows = reg.ReadString(chave, QStringLiteral("CaminhoBD"));
            vUsuarioBDRegistroWindows = reg.ValueExists(chave, QStringLiteral("UsuarioBD"))
                ? cripto().decriptaString(reg.ReadString(chave, QStringLiteral("UsuarioBD")))
                : UsuarioPadrao();
            vSenhaBDRegistroWindows = reg.ValueExists(chave, QStringLiteral("SenhaBD"))
                ? cripto().decriptaString(reg.ReadString(chave, QStringLiteral("SenhaBD")))
                : SenhaPadrao();
            return !vCaminhoBDRegistroWindows.isEmpty() && !vUsuarioBDRegistroWindows.isEmpty() &&
                !vSenhaBDRegistroWindows.isEmpty();
        }
        return false;
    } catch (const std::exception &e) {
        log().Erro(kOrigem,
                   QStringLiteral(
                       "Não foi possível verificar os parâmetros  de conexão no Registro do Windows para a chave: ") +
                       chave + QStringLiteral(". Motivo: ") + Rtl::ExceptionMessage(e));
        return false;
    }
}

bool TConexao::AtualizaOuInsereParametrosConexaoRegistroWindows(const QString &pKeyName, const QString &pCaminhoBD,
                                                                const QString &pUsuarioBD, const QString &pSenhaBD)
{
    log().Debug(kOrigem,
                QStringLiteral("Atualizando ou Inserindo parâmetros de conexão no Registro do Windows para a chave: ") +
                    pKeyName);
    const QString chave = pKeyName.isEmpty() ? ChaveRegistroPadrao() : pKeyName;
    try {
        auto &reg = *Util::WindowsRegistry::TWindowsRegistryUtil::get();
        if (!reg.KeyExists(chave) && !reg.CreateKey(chave))
            return false;
        reg.WriteString(chave, QStringLiteral("CaminhoBD"), pCaminhoBD);
        if (!pUsuarioBD.isEmpty())
            reg.WriteString(chave, QStringLiteral("UsuarioBD"), cripto().encriptaString(pUsuarioBD, 32));
        if (!pSenhaBD.isEmpty())
            reg.WriteString(chave, QStringLiteral("SenhaBD"), cripto().encriptaString(pSenhaBD, 32));
        return true;
    } catch (const std::exception &e) {
        log().Erro(kOrigem,
                   QStringLiteral("Não foi possível atualizar ou inserir os parâmetros  de conexão no Registro do "
                                  "Windows para a chave: ") +
                       chave + QStringLiteral(".") + kCrLf + Rtl::ExceptionMessage(e));
        return false;
    }
}

} // namespace Util::Conexao
