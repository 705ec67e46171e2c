#include "Hall/LoadList.h"

#include "base/Text.h"

#include <span>

namespace {

// In these names, as in a shell, {a,b} stands for each of its words and {1..3} for each of its numbers.

constexpr const char* kSheets[] = {
    // The hall
    "common/face/pic_{SFace,SFaceGray,BFace}",
    "room/pic_{RoomNum,VCode}",

    // The ox tables, and what all card tables share
    "gameres/pic_{TimerNum,BigCard,SmallCard,CellScore,CardNum,Diamond}",
    "gameres/pic_{OxValue,NiuValue,OxPromt,OxCountNum,LoseScore,WinScore}",
    "gameres/animation/ani_{Ox,StartComp,Lost,Win,ReversalCard}",
    "Land/pic_CallScore",
    "Land/animation/ani_{Warn,Bomb,ShuanSun,SunZhi,Rocket}",
    "res/Bank/m_picGameHead",

    // The betting tables
    "gameres/pic_OxBattleCard",
    "res/Bank/{JETTOM_VIEW,m_picTwoCardType1,m_picTwoCardType2,RedNine100CardType}",

    // The landlord table
    "Land/pic_{LandCard,SelectCard,CardLR,CardNumLand,ChunTian,WinNum,LoseNum,ResultNum,TicketNum}",
    "Land/animation/ani_{ChunTian,FanChunTian}",

    // The poker tables
    "gameres/pic_{Zajinhua,Gangwu}Card",
    "res/Bank/m_Game6_Jetton",

    // The fishing table
    "qisk/gui/{ani_CountDown,score_num,jetton_num,coin2,ani_noscore}",
    "qisk/{scene/wave,net/net2,cannon/cannon_num,prize/bingo,prize/bingo_num,lock_fish/lock_flag}",
    "qisk/fish/fish{1..23}",
    "qisk/bullet/bullet{1..4}_ion",
    "qisk/bullet/bullet{1..4}_norm{1..10}",
    "qisk/cannon/cannon{1..4}_{ion,me,norm}",
};

constexpr const char* kPictures[] = {
    // The hall
    "common/pic_{DlgBack,Shade,EditBack}.png",
    "common/bt_{DlgOk,DlgCancel,Back,DlgBank,DlgLowGet}{N,S}.png",
    "loading/{bg_Connect,pic_ConnectRang}.png",
    "login/bg_{login,Register,Lobby,WxBind}.png",
    "login/bt_{Down,Up,WxLogin,IsUsed,ListItem,ListItemDelete,Login,Register,RegOk}{N,S}.png",
    "login/bt_{Home,Pay,Bank,Option,Service,Help,ExitRoom,WxBind,BrowserClose}{N,S}.png",
    "login/chk_{Remenber,AutoLogin,Sex}{On,Off}.png",
    "login/{pic_Boy,pic_Girl,browser_top_bg}.png",
    "login/browser_title_{home,agreement,auction,award,help,match,packsack,privacy,matchrule}.png",
    "login/bt_{YkLogin,AgreementWeb,Activity}{N,S}.png",
    "login/bt_{NiuNiu,Ox,Qisk,OxBattle,TwoCard,RedNine100,RQDfiveCard,Zajinhua}{N,S}.png",
    "login/m_{YXDL,ZHDL,fengexian,loginOK1,loginOK2,loginCancel1,loginCancel2}.png",
    "login/{chk_AgreementOn,chk_AgreementOff,m_picBtnNormal,m_picBtnSelect,m_picBtnDisable}.png",
    "login/pic_{login,loginaddress,edtAccount,edtPass,WxBindT1,WxBindT2}.png",
    "login/pic_LeftAdd{1..4}.png",
    "gameres/pic_WhiteImage.png",
    "room/bg_{Room,ExitDlg,BankPass,IDAuthentication,MatchResult}.png",
    "room/bt_{SwitchAccounts,Exit,DialogClose,ChangeIdentify,RoomMatch,RoomEnter,MatchRule}{N,S}.png",
    "room/bt_{RoomN,LoginChangeYZ}.png",
    "room/pic_{RoomState,PageIndexN,PageIndexS,RoomNum}.png",
    "room/pic_RoomType{1..3}.png",
    "room/pic_RoomName_{1,6,9,10,58,101,104,105,200}.png",
    // The lobby's dialogs; the bank and the personal centre load theirs when first opened
    "room/bg_{Option,Service,Notice,ModifyInfo,ReCharge}.png",
    "room/bt_{HelpRule,HelpService,ModifyInfo}{N,S}.png",
    "room/pic_{Slide,SlideBk,SlideBt}.png",
    "room/pay/bt_{IapPay,WxPay,Taobao,Alipay,CardPay}{N,S}.png",
    "room/pay/bt_Coin{10,20,50,100,300,500}{N,S}.png",
    "room/pay/bt_IapCoin{12,30,50,108,298,518}{N,S}.png",

    // The ox tables, and what all card tables share
    "gameres/bg_{GameNiu,GameOx,Chat}.png",
    "gameres/bt_{Back,HaveOx}{N,S,D}.png",
    "gameres/bt_{CallBanker,CallNoBanker,CancelTrustee,Chat,NoOx,Prompt,Open,Message,NoSound}{N,S}.png",
    "gameres/bt_{ScoreJetton,SendChat,Sound,Start,SwitchTable,Trustee,ShowHistory,HideHistory}{N,S}.png",
    "gameres/pic_{Banker,Coin,BgTimer,FaceFrame,NoLeave,OffLine,Ready,SpecialCard,Trustee,TrusteeTip}.png",
    "gameres/pic_{UserInfo,UserWaitCall,WaitCall,WaitJetton,WaitOpen,WaitNext,OpenCard,OxCount,OxCountNum}.png",
    "gameres/pic_{Tip0,Tip1,Tip2,Tip3,HistorybackNiuNiu,HistorybackOx}.png",
    "Land/{pic_Banker,pic_Pass,animation/pic_Plane}.png",

    // The betting tables
    "res/Bank/m_picStateOxBattle{Free,Jetton,End}.png",
    "res/Bank/m_pic{Me,NoMe}{Win,Lose}.png",

    // The poker tables
    "poker/bg_{Zajinhua,Gangwu}.jpg",
    "poker/bt_{Follow,GiveUp,Look,Compare,Raise,Raise2,Raise5,Raise10,ShowHand,TabRound,TabHistory}{N,S,D}.png",
    "poker/bt_{Open,History,Close,AutoFollowOn,AutoFollowOff,AutoGiveUpOn,AutoGiveUpOff}{N,S}.png",
    "poker/pic_{Seat,FaceFrame,Ready,Waiting,Clock,Banker,HasLook,HasGiveUp,Target,Pot,Duel,Slash}.png",
    "poker/pic_{Info,InfoRound,InfoHistory,Bets,History,Limits,PeekHint,ShowHand}.png",
    "poker/{num_Clock,num_Win,num_Lose,num_Bet,num_Pool,num_Raise,ani_Light,ani_Xijin}.png",

    // The fishing table
    "qisk/fish/{fish24,dish,halo}.png",
    "qisk/cannon/{board,MulripeBack,scoreback}_{me,other}.png",
    "qisk/cannon/bt{add,red}{1..3}.png",
    "qisk/scene/bg{1..3}.jpg",
    "qisk/scene/water{1..16}.png",
    "qisk/lock_fish/lock_flag_{1..8}.png",
    "qisk/lock_fish/lock_line.png",
    "qisk/gui/{btup,btdown,bt_out,bt_SwitchTable,bt_Snapeshot,bt_OptionSetting,btLock,btNLock}.png",
    "qisk/gui/{message_bg,notice_Shark,notice_dragon,notice_Penguin,notice_zt,jetton,jetton_bgc1,jetton_bgc2}.png",
    "qisk/gui/{SettingBack,Bt_X,Bt_X1,SliderBack,SliderBar,SliderBall}.png",
};

std::vector<std::string> choicesOf(std::string_view group) {
    const std::size_t dots = group.find("..");
    if (dots == std::string_view::npos)
        return base::split(group, ',');
    std::vector<std::string> numbers;
    for (auto number = base::parseInteger(group); number <= base::parseInteger(group.substr(dots + 2)); ++number)
        numbers.push_back(std::to_string(number));
    return numbers;
}

void expand(const std::string& pattern, std::vector<std::string>& names) {
    const std::size_t open = pattern.find('{');
    if (open == std::string::npos)
        return names.push_back(pattern);
    const std::size_t close = pattern.find('}', open);
    for (const std::string& choice : choicesOf(pattern.substr(open + 1, close - open - 1)))
        expand(pattern.substr(0, open) + choice + pattern.substr(close + 1), names);
}

std::vector<std::string> expandAll(std::span<const char* const> patterns) {
    std::vector<std::string> names;
    for (const char* pattern : patterns)
        expand(pattern, names);
    return names;
}

} // namespace

std::vector<std::string> sheetsToLoad() {
    return expandAll(kSheets);
}

std::vector<std::string> picturesToLoad() {
    return expandAll(kPictures);
}
