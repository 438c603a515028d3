#include "api/server_connect.h"

#include <algorithm>

#include "data/codec/obfuscated_text.h"
#include "data/text/localized_define.h"
#include "engine/archives/resources.h"
#include "engine/archives/text_asset.h"
#include "engine/core/json.h"

namespace drevan {

SCHEMA(ServerConnect::ServerData, FIELDS(m_Target, m_URL));
SCHEMA(ServerConnect::ServerList, FIELDS(m_ServerDataList));

const ServerConnect::ServerData* ServerConnect::ServerList::Find(QvApi::ConnectTarget connectTarget) const {
    const auto found = std::ranges::find(m_ServerDataList, connectTarget, &ServerData::m_Target);
    return found == m_ServerDataList.end() ? nullptr : &*found;
}

ServerConnect::ServerList ServerConnect::GetServerList() const {
    return FromJson<ServerList>(ObfuscatedText::Decode(m_ServerConnect));
}

ServerConnect::ServerList LocalizedDefine::LoadServerConnect() {
    const auto resource = Resources::Load<TextAsset>(PathServerConnect);
    return resource ? ServerConnect{resource->bytes}.GetServerList() : ServerConnect::ServerList();
}

} // namespace drevan
