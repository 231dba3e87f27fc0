#include "foundation/data/UConstraintsDaoImpl.h"
#include "foundation/data/UConstraints.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Exception.h"

using UConstraints::TConstraint;
using UTipoConstraint::TpConstraint;

namespace UConstraintsDaoImpl {

namespace {
const QString kCR = QStringLiteral("\r");
const QString kVazio = QStringLiteral("\"\""); // empty text literal under dialect 1
constexpr int kMaxChaves = 10;

// Names end up in statement text: only plain identifiers get there.
QString Identificador(const QString &pNome, const QString &pOque)
{
    return Db::CheckedIdentifier(pNome, pOque).toUpper();
}

QStringList ListaCampos(const QString &pCampos)
{
    QStringList campos;
    for (const QString &parte : pCampos.split(QLatin1Char(','))) {
        if (parte.trimmed().isEmpty())
            continue;
        campos << Identificador(parte, QStringLiteral("coluna"));
    }
    return campos;
}

QString SemAspas(QString s)
{
    s.remove(QLatin1Char('\''));
    return s;
}
} // namespace

TConstraintDao::TConstraintDao(Db::TConnection *pConexao) : vConexao(&Db::CheckedConnection(pConexao))
{
}

std::unique_ptr<TConstraint> TConstraintDao::getConstraint(const QString &pTabela, TpConstraint pTipo)
{
    try {
        Db::TQuery q(vConexao);
        q.SQL().Add(QStringLiteral("select rc.rdb$index_name as indice, s.rdb$field_name as campo"));
        q.SQL().Add(QStringLiteral("from rdb$relation_constraints rc"));
        q.SQL().Add(QStringLiteral("join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name"));
        q.SQL().Add(
            QStringLiteral("where rc.rdb$relation_name = %1").arg(Db::QuoteLiteral(pTabela.trimmed().toUpper())));
        q.SQL().Add(QStringLiteral("and rc.rdb$constraint_type = 'PRIMARY KEY'"));
        q.SQL().Add(QStringLiteral("order by s.rdb$field_position"));
        q.Open();
        if (q.IsEmpty())
            return nullptr;
        auto c = std::make_unique<TConstraint>(pTipo);
        c->setNome(q.FieldByName(QStringLiteral("indice")).AsString().trimmed());
        for (; !q.Eof(); q.Next())
            c->AdicionaCampo(q.FieldByName(QStringLiteral("campo")).AsString().trimmed());
        return c;
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro ao obter constraint da tabela %1.").arg(pTabela) + kCR +
                             Rtl::ExceptionMessage(e));
    }
}

bool TConstraintDao::Existe(const QString &pNome)
{
    try {
        Db::TQuery q(vConexao);
        q.SQL().setText(
            QStringLiteral("SELECT count(*) as qtd FROM rdb$relation_constraints WHERE rdb$constraint_name = %1")
                .arg(Db::QuoteLiteral(pNome.trimmed().toUpper())));
        q.Open();
        return q.FieldByName(QStringLiteral("qtd")).AsInteger() > 0;
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro ao pesquisar existência da PK ") + pNome + QStringLiteral(".") + kCR +
                             Rtl::ExceptionMessage(e));
    }
}

void TConstraintDao::criaConstraint(const QString &pTabela, const QString &pNomeConstraint, const QString &pCampos,
                                    TpConstraint pTipoConstraint)
{
    const QString palavras = UTipoConstraint::SqlConstraint(pTipoConstraint);
    const QString tabela = Identificador(pTabela, QStringLiteral("tabela"));
    const QString nome = Identificador(pNomeConstraint, QStringLiteral("constraint"));
    // A check carries its condition, written by the program; the other kinds a list of columns.
    const QString campos =
        pTipoConstraint == TpConstraint::tpCheck ? pCampos.toUpper() : ListaCampos(pCampos).join(QLatin1Char(','));
    try {
        vConexao->ExecSQL(
            QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 %3 (%4) ").arg(tabela, nome, palavras, campos));
    } catch (const std::exception &e) {
        throw Rtl::Exception(
            QStringLiteral("Erro ao adicionar %1 %2 na tabela %3").arg(palavras, pNomeConstraint, pTabela) + kCR +
            Rtl::ExceptionMessage(e));
    }
}

void TConstraintDao::Deletar(const QString &pTabela, const QString &pNomeConstraint)
{
    if (!Existe(pNomeConstraint))
        return;
    const QString tabela = Identificador(pTabela, QStringLiteral("tabela"));
    const QString nome = Identificador(pNomeConstraint, QStringLiteral("constraint"));
    try {
        vConexao->ExecSQL(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(tabela, nome));
    } catch (const std::exception &e) {
        throw Rtl::Exception(
            QStringLiteral("Não foi possível deletar constraint %1 da tabela %2.").arg(pNomeConstraint, pTabela) + kCR +
            Rtl::ExceptionMessage(e));
    }
}

bool TConstraintDao::ExisteTrigger(const QString &pNomeTrigger, const QString &pNomeTabela)
{
    Db::TQuery q(vConexao);
    q.SQL().Add(QStringLiteral("Select Count(*) as Existe From Rdb$Triggers"));
    q.SQL().Add(QStringLiteral("Where Rdb$Trigger_name = %1").arg(Db::QuoteLiteral(pNomeTrigger.trimmed().toUpper())));
    q.SQL().Add(QStringLiteral("and Rdb$Relation_name = %1").arg(Db::QuoteLiteral(pNomeTabela.trimmed().toUpper())));
    q.SQL().Add(QStringLiteral("and Rdb$Flags = 1"));
    q.Open();
    return q.FieldByName(QStringLiteral("Existe")).AsInteger() > 0;
}

void TConstraintDao::atualizaIntegracaoNovosCamposPK(const QString &pNomeTabela, const QString &pCamposPK)
{
    const QString t = Identificador(pNomeTabela, QStringLiteral("tabela"));
    for (const char *sufixo : {"_INC", "_ALT", "_EXC"})
        if (!ExisteTrigger(t + QLatin1String(sufixo), t))
            return;
    const QStringList chaves = ListaCampos(pCamposPK);
    if (chaves.isEmpty())
        return;

    // Columns of the new key that the table has and that are not yet in its primary key.
    QStringList citados;
    for (const QString &c : chaves)
        citados << Db::QuoteLiteral(c);
    QStringList encontrados;
    {
        Db::TQuery q(vConexao);
        q.SQL().Add(QStringLiteral("select trim(rf.RDB$FIELD_NAME) as CAMPO,"));
        q.SQL().Add(QStringLiteral("  case when exists (select 1 from RDB$RELATION_CONSTRAINTS rc"));
        q.SQL().Add(QStringLiteral("    join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME"));
        q.SQL().Add(QStringLiteral(
            "    where rc.RDB$RELATION_NAME = rf.RDB$RELATION_NAME and rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"));
        q.SQL().Add(
            QStringLiteral("    and s.RDB$FIELD_NAME = rf.RDB$FIELD_NAME) then 'S' else 'N' end as CHAVEPRIMARIA"));
        q.SQL().Add(QStringLiteral("from rdb$relation_fields rf"));
        q.SQL().Add(QStringLiteral("where rf.RDB$RELATION_NAME = :NomeTabela"));
        q.SQL().Add(QStringLiteral("and rf.RDB$FIELD_NAME in (%1)").arg(citados.join(QStringLiteral(", "))));
        q.ParamByName(QStringLiteral("NomeTabela")).setAsString(t);
        q.Open();
        for (; !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("CHAVEPRIMARIA")).AsString() == QLatin1String("N"))
                encontrados << q.FieldByName(QStringLiteral("CAMPO")).AsString();
    }
    QStringList novos, antigos;
    for (const QString &c : chaves)
        (encontrados.contains(c) ? novos : antigos) << c;
    if (novos.isEmpty() || novos.size() > kMaxChaves)
        return;

    // The movements and the triggers change together or not at all (the engine's DDL is transactional).
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const QString &campo : novos) {
        const int posicao = static_cast<int>(chaves.indexOf(campo));
        if (posicao >= kMaxChaves)
            continue; // the movement keeps ten key values
        Db::TQuery movs(vConexao);
        movs.SQL().setText(QStringLiteral("Select * From MVINTEGGERAL Where Tabela = :Tabela"));
        movs.ParamByName(QStringLiteral("Tabela")).setAsString(t);
        movs.Open();
        Db::TQuery upd(vConexao);
        const QString coluna = QStringLiteral("MvIntegGeral.Chave%1").arg(posicao);
        upd.SQL().Add(QStringLiteral("Update MVINTEGGERAL Set %1 = :ValorDefault").arg(coluna));
        upd.SQL().Add(QStringLiteral("Where Tabela = :Tabela and (%1 = '' or %1 is null)").arg(coluna));
        for (int i = 0; i < antigos.size() && i < kMaxChaves; ++i)
            upd.SQL().Add(QStringLiteral("and MvIntegGeral.Chave%1 = :CHAVE%1").arg(i));
        for (; !movs.Eof(); movs.Next()) {
            QStringList valores;
            for (int i = 0; i < kMaxChaves; ++i)
                valores << movs.FieldByName(QStringLiteral("CHAVE%1").arg(i)).AsString();
            upd.ParamByName(QStringLiteral("ValorDefault")).setAsString(ValorNovoCampo(t, campo, antigos, valores));
            upd.ParamByName(QStringLiteral("Tabela")).setAsString(t);
            for (int i = 0; i < antigos.size() && i < kMaxChaves; ++i)
                upd.ParamByName(QStringLiteral("CHAVE%1").arg(i)).setAsString(valores.at(i));
            upd.ExecSQL();
        }
    }
    RecriaTriggers(t, chaves);
    transacao.Commit();
}

QString TConstraintDao::ValorNovoCampo(const QString &pTabela, const QString &pCampo, const QStringList &pAntigos,
                                       const QStringList &pChaves)
{
    // Without old key columns there is no row to look at: the declared default serves.
    if (!pAntigos.isEmpty()) {
        Db::TQuery q(vConexao);
        q.SQL().Add(QStringLiteral("Select %1 as Valor From %2").arg(pCampo, pTabela));
        for (int i = 0; i < pAntigos.size() && i < kMaxChaves; ++i)
            q.SQL().Add(QStringLiteral("%1 %2 = %3")
                            .arg(i == 0 ? QStringLiteral("Where") : QStringLiteral("and"), pAntigos.at(i),
                                 Db::QuoteLiteral(pChaves.at(i))));
        q.Open();
        if (!q.IsEmpty()) {
            const QString valor = q.FieldByName(QStringLiteral("Valor")).AsString();
            if (!valor.isEmpty())
                return SemAspas(valor.toUpper());
        }
    }
    Db::TQuery d(vConexao);
    d.SQL().setText(QStringLiteral("Select RDB$DEFAULT_SOURCE as PADRAO From rdb$relation_fields "
                                   "Where RDB$RELATION_NAME = :Tabela and RDB$FIELD_NAME = :Campo"));
    d.ParamByName(QStringLiteral("Tabela")).setAsString(pTabela);
    d.ParamByName(QStringLiteral("Campo")).setAsString(pCampo);
    d.Open();
    QString padrao = d.IsEmpty() ? QString() : d.FieldByName(QStringLiteral("PADRAO")).AsString().toUpper();
    padrao.remove(QStringLiteral("DEFAULT"));
    return SemAspas(padrao.trimmed());
}

void TConstraintDao::RecriaTriggers(const QString &pTabela, const QStringList &pCampos)
{
    if (pCampos.isEmpty())
        return;
    const QString &t = pTabela;
    QStringList novos, velhos;
    for (int i = 0; i < kMaxChaves; ++i) {
        novos << (i < pCampos.size() ? QStringLiteral("NEW.") + pCampos.at(i) : kVazio);
        velhos << (i < pCampos.size() ? QStringLiteral("OLD.") + pCampos.at(i) : kVazio);
    }
    const auto chamada = [&t](const QString &tipo, const QStringList &expressoes) {
        return QStringLiteral("    EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL(\"%1\", \"%2\", ").arg(tipo, t) +
            expressoes.join(QStringLiteral(", ")) + QStringLiteral("); ");
    };
    const QString porcento = QStringLiteral("\"%\"");
    const auto condicao = [&porcento](const QString &coluna) {
        return QStringLiteral("IF ((OLD.") + coluna + QStringLiteral(" <> ") + porcento +
            QStringLiteral(") AND (NEW.") + coluna + QStringLiteral("<> ") + porcento + QStringLiteral(")) THEN");
    };

    QStringList inc{QStringLiteral("CREATE TRIGGER %1_INC FOR %1").arg(t),
                    QStringLiteral("ACTIVE AFTER INSERT POSITION 0"),
                    QStringLiteral("AS"),
                    QStringLiteral("BEGIN"),
                    chamada(QStringLiteral("I"), novos),
                    QStringLiteral("END")};

    QStringList alt{QStringLiteral("CREATE TRIGGER %1_ALT FOR %1").arg(t),
                    QStringLiteral("ACTIVE AFTER UPDATE POSITION 0"), QStringLiteral("AS"), QStringLiteral("BEGIN")};
    if (t == QLatin1String("MVGERAL")) {
        const QStringList fixos{QStringLiteral("OLD.CODEMPRESA"), QStringLiteral("OLD.CODPROD"),
                                QStringLiteral("OLD.CODGRADE"),   QStringLiteral("OLD.DT_MOVIMENTO"),
                                QStringLiteral("OLD.TIPOAGENTE"), QStringLiteral("OLD.CODIGOAGENTE"),
                                QStringLiteral("OLD.TIPOMOV"),    QStringLiteral("OLD.DOCUMENTO"),
                                QStringLiteral("OLD.ID_ITEM"),    kVazio};
        alt << condicao(QStringLiteral("TURNO")) << QStringLiteral("BEGIN")
            << QStringLiteral("IF (OLD.CODIGOAGENTE <> NEW.CODIGOAGENTE) THEN") << QStringLiteral("BEGIN")
            << chamada(QStringLiteral("E"), fixos) << QStringLiteral("END") << chamada(QStringLiteral("A"), novos)
            << QStringLiteral("END");
    } else if (t == QLatin1String("PEDIDOC") || t == QLatin1String("PEDIDOI") || t == QLatin1String("PEDIDOCCOMPL") ||
               t == QLatin1String("PEDIDOICOMPL")) {
        alt << condicao(QStringLiteral("FLAGINTEGRACAO")) << QStringLiteral("BEGIN")
            << QStringLiteral("IF ( OLD.CODCLIENTE <> NEW.CODCLIENTE ) THEN") << QStringLiteral("BEGIN")
            << chamada(QStringLiteral("E"), velhos) << QStringLiteral("END") << chamada(QStringLiteral("A"), novos)
            << QStringLiteral("END");
    } else if (t == QLatin1String("OCITENS")) {
        alt << chamada(QStringLiteral("E"), velhos) << chamada(QStringLiteral("I"), novos);
    } else {
        alt << chamada(QStringLiteral("A"), novos);
    }
    alt << QStringLiteral("END");

    QStringList exc{QStringLiteral("CREATE TRIGGER %1_EXC FOR %1").arg(t),
                    QStringLiteral("ACTIVE AFTER DELETE POSITION 0"),
                    QStringLiteral("AS"),
                    QStringLiteral("BEGIN"),
                    chamada(QStringLiteral("E"), velhos),
                    QStringLiteral("END")};

    const QStringList comandos{QStringLiteral("DROP TRIGGER %1_INC").arg(t),
                               QStringLiteral("DROP TRIGGER %1_ALT").arg(t),
                               QStringLiteral("DROP TRIGGER %1_EXC").arg(t),
                               inc.join(QLatin1Char('\n')),
                               alt.join(QLatin1Char('\n')),
                               exc.join(QLatin1Char('\n'))};
    try {
        // Drops and creates in one transaction: a create that fails leaves the old triggers in place.
        Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
        {
            Db::TQuery q(vConexao);
            for (const QString &comando : comandos) {
                q.Close();
                q.SQL().setText(comando);
                q.ExecSQL();
            }
        }
        transacao.Commit();
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Falha ao atualizar as triggers do offline para a tabela ") + t +
                             QStringLiteral(":") + kCR + Rtl::ExceptionMessage(e));
    }
}

} // namespace UConstraintsDaoImpl
