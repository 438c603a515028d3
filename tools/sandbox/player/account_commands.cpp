/*
 * Gives the sandbox's operator text commands to prepare, select, inspect and change accounts. Most
 * commands act on the current account, whose id is kept in the world's ServiceState and resolved
 * anew by CurrentAccount each time. Reading and changing members goes through the account's JSON
 * form, so one path syntax reaches them all. Arguments are taken from Words in order, which makes
 * the order of the reads part of each command's syntax.
 */
#include <fmt/format.h>

#include "sandbox/core/command.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/service.h"
#include "sandbox/player/goods.h"

namespace drevan::sandbox {

Account& CurrentAccount(World& world) {
    Account* account = world.FindAccount(world.Shared<ServiceState>().currentAccount);
    Require(account != nullptr, Failure, "no account has been prepared or has logged in");
    return *account;
}

namespace {

/// A value as a journey writes it: JSON, or else plain text.
Json ReadValue(Words& words) {
    // Text that parses as JSON keeps its type: true is a boolean and 12 a number, while Anna
    // becomes a string. A string of digits therefore has to be written in quotes.
    const std::string text = words.Rest();
    return Json::accept(text) ? Json::parse(text) : Json(text);
}

Json::json_pointer ReadMember(Words& words, const Json& account) {
    // The leading slash turns the typed path into a JSON pointer: decks/0/2 is the third place of
    // the first deck.
    Json::json_pointer member("/" + words.Next());
    // Checked up front because Set's operator[] would otherwise create a missing member instead of
    // failing.
    Require(account.contains(member), Malformed, "an account has no " + member.to_string());
    return member;
}

std::string NewAccount(World& world, Words& words) {
    Account& account = PrepareAccount(world, words.Next());
    if (!words.empty()) {
        account.name = words.Rest();
    }
    world.Shared<ServiceState>().currentAccount = account.id;
    return fmt::format("{} {} {}", account.id, IssueUuid(account), account.name);
}

std::string Use(World& world, Words& words) {
    world.Shared<ServiceState>().currentAccount = Json::parse(words.Next());
    return CurrentAccount(world).name;
}

std::string Expire(World& world, Words&) {
    ExpireAccessKey(CurrentAccount(world));
    return "";
}

std::string Move(World& world, Words&) {
    return IssueUuid(CurrentAccount(world));
}

std::string Give(World& world, Words& words) {
    // Braces evaluate their elements from left to right, so the words are read as category, id,
    // amount and level. Ordinary function arguments would not promise that order.
    Grant(CurrentAccount(world), {words.Int(), words.Int(), words.Int(), words.empty() ? 1 : words.Int()});
    return "";
}

std::string Get(World& world, Words& words) {
    const Json account = CurrentAccount(world);
    return words.empty() ? account.dump() : account.at(ReadMember(words, account)).dump();
}

std::string Set(World& world, Words& words) {
    Json account = CurrentAccount(world);
    // The path has to be read before the value, since ReadValue takes the rest of the line.
    const auto member = ReadMember(words, account);
    account[member] = ReadValue(words);
    // The edit was made on a JSON copy, and only this conversion carries it back into the live
    // account.
    account.get_to(CurrentAccount(world));
    return "";
}

std::string Expect(World& world, Words& words) {
    const Json account = CurrentAccount(world);
    const Json& value = account.at(ReadMember(words, account));
    // Parsed values are compared, not text, so spacing and the order of object keys make no
    // difference.
    Require(value == ReadValue(words), Failure, "it is " + value.dump());
    return "";
}

std::string CountAccounts(World& world, Words& words) {
    const auto count = world.AccountIds().size();
    Require(count == static_cast<std::size_t>(words.Int()), Failure, fmt::format("it holds {}", count));
    return "";
}

const Command commands[] = {
    {"account KIND [NAME]", "prepare an account, and tell its id, uuid and name", NewAccount},
    {"use USERID", "make later commands mean that account", Use},
    {"expire", "make the account's access key stale", Expire},
    {"move", "transfer the account away from its device, and tell the new uuid", Move},
    {"give CATEGORY ID AMOUNT [LEVEL]", "grant units, currency or items", Give},
    {"get [MEMBER]", "tell a member of the account, such as coin or decks/0/2", Get},
    {"set MEMBER VALUE", "change one, as in \"set banned true\"", Set},
    {"expect MEMBER VALUE", "fail unless it has that value", Expect},
    {"accounts N", "fail unless the server holds that many accounts", CountAccounts},
};

} // namespace
} // namespace drevan::sandbox
