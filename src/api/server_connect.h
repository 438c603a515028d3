#pragma once

#include <string>
#include <vector>

#include "engine/core/schema.h"

namespace drevan {

namespace QvApi {

/// A server environment.
enum class ConnectTarget { TrDebug, Develop, Staging, Check, Judge, Product, MarketDevelop, MarketCheck, Stable };

inline constexpr ConnectTarget defaultConnection = ConnectTarget::Product;

} // namespace QvApi

/// The built-in list of servers, in its scrambled container.
struct ServerConnect {
    struct ServerData {
        const std::string& GetURL() const { return m_URL; }

        QvApi::ConnectTarget m_Target = {};
        std::string m_URL;
        RECORD(ServerData);
    };

    struct ServerList {
        /// The first entry of that target, or null.
        const ServerData* Find(QvApi::ConnectTarget connectTarget) const;

        std::vector<ServerData> m_ServerDataList;
        RECORD(ServerList);
    };

    ServerList GetServerList() const;

    std::string m_ServerConnect;
};

namespace LocalizedDefine {

/// Empty when the resource is missing.
ServerConnect::ServerList LoadServerConnect();

} // namespace LocalizedDefine

} // namespace drevan
