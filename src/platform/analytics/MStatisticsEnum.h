#pragma once

#include "engine/base/NamedEnum.h"

/// The names of these steps are sent as event ids and stored as keys of the saved record: never rename one.
namespace quorin::MStatisticsEnum {

/// The funnel of the first hour of play.
NAMED_ENUM(Fresh, 进入大厅, 成功取名, 成功购买桌子, 成功购买电脑, 处理气泡, 捡钱, 打开店外宣传, 发第一份传单,
           完成招揽客人, 结束新手引导, 完成引导任务序号1, 完成引导任务序号2, 完成引导任务序号6,
           完成引导任务序号7, 完成双倍收益引导, 开始硬件引导1, 性能跑分, 淘硬件, 开始硬件引导2, 购买新硬件,
           完成门面升级引导, 会员达到150, 会员达到200, 会员达到250, 会员达到300, 开始战队引导, 购买录像区,
           安排训练, 使用加速道具, 升级队员, 开始比赛引导, 完成比赛, 开启包间)

/// The funnel of the whole game, from the comic to the last flagship store.
NAMED_ENUM(Main, 漫画, 刮刮卡, 新手引导, 硬件功能, 电竞战队, 参加县内比赛, 参加市内比赛, 参加省级比赛,
           参加二级联赛, 参加一级联赛, 参加洲际赛, 参加世界赛, 天梯赛引导1, 天梯赛引导2,
           天梯赛排名进入前40000, 天梯赛排名进入前20000, 天梯赛排名进入前10000, 天梯赛排名进入前5000,
           天梯赛排名进入前2000, 天梯赛排名进入前100, 天梯赛排名进入前10, 进入分店, 开启成都旗舰店,
           开启西安旗舰店, 武汉旗舰店开启, 深圳旗舰店开启, 广州旗舰店开启, 上海旗舰店开启, 北京旗舰店开启)

/// How far a player has come, as one rising number.
NAMED_ENUM(TalkingDataLevel, 进入游戏 = 1, 看完漫画, 刮完刮刮卡, 完成新手引导, 完成引导任务序号1,
           完成引导任务序号2, 完成引导任务序号6, 完成引导任务序号7, 开始硬件引导, 开始门面升级引导,
           开始战队引导, 获得县内比赛冠军, 获得市内比赛冠军, 获得省内比赛冠军, 获得二级比赛冠军,
           获得一级比赛冠军, 获得洲际赛冠军, 获得世界杯冠军)

} // namespace quorin::MStatisticsEnum
