#pragma once

#include "engine/base/NamedEnum.h"

namespace quorin {

/// The cities in the order in which they open. The name is also the text id of the city.
NAMED_ENUM(SubbranchCityOrderInMapEnum, ChengDu = 0, XiAn = 1, WuHan = 2, ShenZhen = 3, GuangZhou = 4,
           ShangHai = 5, BeiJing = 6)

/// The attribute that a round of a duel compares. An unknown one is drawn when the round is played.
NAMED_ENUM(PKEventType, PKEventBusiness = 1, PKEventNegotiation = 2, PKEventManage = 3, PKEventUnknown = 4)

/// The fixed spots of the rival-store maps: each city at 1000 x (its order + 1), its spots after it.
NAMED_ENUM(SubbranchCityPlace, Null = 0, SpecialPlace = 10, ChengDu = 1000, ChengDu_XiongMaoJiDi = 1001,
           ChengDu_DongWuYuan = 1002, ChengDu_ErXianQiao = 1003, ChengDu_ChunXiLu = 1004,
           ChengDu_ChengDuDongZhan = 1005, ChengDu_SanShengXiang = 1006, ChengDu_JiuYanQiao = 1007,
           ChengDu_TianFuGuangChang = 1008, ChengDu_ChaDianZi = 1009, ChengDu_KuanZhaiXiangZi = 1010,
           ChengDu_JinLi = 1011, ChengDu_JinRongCheng = 1012, ChengDu_HuanQiuZhongXin = 1013,
           ChengDu_ShuangLiuJiChang = 1014, XiAn = 2000, XiAn_DaXueCheng = 2001, XiAn_KunMingChi = 2002,
           XiAn_EPangYiLu = 2003, XiAn_ChangAnCheng = 2004, XiAn_DaMingGong = 2005,
           XiAn_XianNingZhongLu = 2006, XiAn_DaYanTa = 2007, XiAn_LiGongDaXue = 2008,
           XiAn_HuiZhanZhongXin = 2009, XiAn_ZhongLou = 2010, WuHan = 3000, WuHan_HaiYangGongYuan = 3001,
           WuHan_ChunYangDaDao = 3002, WuHan_FoZhuLin = 3003, WuHan_ShengBoWuGuan = 3004,
           WuHan_HanKouJiangTan = 3005, WuHan_MeiShuGuan = 3006, WuHan_DongWuYuan = 3007,
           WuHan_NanHuGongYuan = 3008, WuHan_WuHanDaXue = 3009, WuHan_HuangHeLou = 3010, ShenZhen = 4000,
           ShenZheng_HuaNanCheng = 4001, ShenZheng_ShenLinGongYuan = 4002, ShenZheng_BeiZhan = 4003,
           ShenZheng_ShaoNianGong = 4004, ShenZheng_PuTian = 4005, ShenZheng_HuaQiangBei = 4006,
           ShenZheng_ShiMingZhongXin = 4007, ShenZheng_BaiShiZhou = 4008, ShenZheng_FanShenZhan = 4009,
           ShenZheng_NanShanQu = 4010, GuangZhou = 5000, GuangZhou_ShaTiJiChang = 5001,
           GuangZhou_XiGuanDaWu = 5002, GuangZhou_HaiYangGuan = 5003, GuangZhou_ZhengJiaGuangChang = 5004,
           GuangZhou_HongZhuanChang = 5005, GuangZhou_XiaoManYao = 5006, GuangZhou_JiangNanXi = 5007,
           GuangZhou_ZhanGuiXiaoShiJie = 5008, GuangZhou_LinNanYingXiangGuan = 5009,
           GuangZhou_LianHuaShan = 5010, ShangHai = 6000, ShangHai_TongJiDaXue = 6001,
           ShangHai_SongJiangXinCheng = 6002, ShangHai_ShangHaiJiaoDa = 6003, ShangHai_Vanoria = 6004,
           ShangHai_ChangShengDao = 6005, ShangHai_FuDanDaXue = 6006, ShangHai_FuXingGongYuan = 6007,
           ShangHai_TiYuChang = 6008, ShangHai_LuPuDaXue = 6009, ShangHai_LuJiaZui = 6010, BeiJing = 7000,
           BeiJing_NanHaiZi = 7001, BeiJing_BeiJingNanZhan = 7002, BeiJing_ChaoYangMen = 7003,
           BeiJing_QiLiZhuang = 7004, BeiJing_GongZhuFen = 7005, BeiJing_XiZhiMen = 7006,
           BeiJing_DongZhiMen = 7007, BeiJing_AoLinPiKe = 7008, BeiJing_XiangShan = 7009,
           BeiJing_QingHuaBeiDa = 7010)

} // namespace quorin
