/*
 * Picks the sign-in address for the configured server; a value without a case gets the development
 * one.
 */
#include "Scripts/Settings/TossSettings.h"

std::string TossSettings::AuthServer::getUrl() const {
    switch (server) {
        case eTossAuthServer::Local: return localUrl;
        case eTossAuthServer::Production: return productionUrl;
        default: return developmentUrl;
    }
}
