#include "parameters/UPerfilimposto_configDAO.h"
#include "parameters/UPerfilimposto_config.h"

using UPerfilimposto_config::TColPerfilimposto_config;
using UPerfilimposto_config::TPerfilimposto_config;

namespace UPerfilimposto_configDAO {

TPerfilimposto_configDAO::TPerfilimposto_configDAO(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("PERFILIMPOSTO_CONFIG"), TPerfilimposto_config::StaticClass())
{
}

std::shared_ptr<TPerfilimposto_config> TPerfilimposto_configDAO::Retorna(const QString &pCondicao)
{
    return TGenericDAO::Retorna<TPerfilimposto_config>(pCondicao);
}

std::unique_ptr<TColPerfilimposto_config> TPerfilimposto_configDAO::RetornaLista(const QString &pCondicao)
{
    return TGenericDAO::RetornaLista<TColPerfilimposto_config>(pCondicao);
}

bool TPerfilimposto_configDAO::Insere(TPerfilimposto_config &pPerfilimposto_config)
{
    return TGenericDAO::Insere(pPerfilimposto_config);
}

bool TPerfilimposto_configDAO::InsereLista(const TColPerfilimposto_config &pColPerfilimposto_config)
{
    return TGenericDAO::InsereLista(pColPerfilimposto_config);
}

} // namespace UPerfilimposto_configDAO
