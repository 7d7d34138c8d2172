#include "flow/MoneyManager.h"

#include "flow/Globals.h"
#include "flow/UIManager.h"

void MoneyManager::MoneyCreateUIPosToWorld(int moneyCount, int banknoteValue, bool, bool) {
    UIManager* ui = UIManager::Need("MoneyManager.MoneyCreateUIPosToWorld");
    for (int i = 0; i < moneyCount && ui; ++i) ui->MoneyUpdate(banknoteValue);
}

void MoneyManager::StarCreateUIPosToWorld(int moneyCount, int banknoteValue, bool) {
    UIManager* ui = UIManager::Need("MoneyManager.StarCreateUIPosToWorld");
    for (int i = 0; i < moneyCount && ui; ++i) ui->StarUpdate(banknoteValue);
}

void MoneyManager::MoneyCreateWorld(glm::vec3, int moneyCount, int banknoteValue, bool, bool) {
    UIManager* ui = UIManager::Need("MoneyManager.MoneyCreateWorld");
    for (int i = 0; i < moneyCount && ui; ++i) ui->MoneyUpdate(banknoteValue);
}

void MoneyManager::EnergyCreateWorld(glm::vec3, int moneyCount, int banknoteValue, bool, bool) {
    if (moneyCount > 0) Globals::currentEnergy += float(moneyCount * banknoteValue);
}
