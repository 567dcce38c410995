#pragma once
// The companion service's addresses and the texts of its dialogs.
#include <string>

namespace tesk {

struct DialogStinrgParam {
    DialogStinrgParam() = delete;

    // The production server (a setting, `--service`): empty, this build knows no public server.
    static inline std::string DI_DOMAIN_PRODUCTION_URL;
    // The base address every client sends to; the base-address switch sets it, a give-up at start-up
    // empties it for the rest of the run.
    static inline std::string DI_CONECT_DOMAIN;
    // The companion app's store page (a setting).
    static inline std::string DI_VRIM_STORE_URL = "https://tesk.example/store/vrim";
    // No server and no base address, as at launch (tests start from here).
    static void reset() {
        DI_DOMAIN_PRODUCTION_URL.clear();
        DI_CONECT_DOMAIN.clear();
    }

    static constexpr const char* DI_PROGLESS_STR = "通信中･･･";

    static constexpr const char* DI_CONECT_ERROR_TITLE_STR = "通信エラー";
    static constexpr const char* DI_CONECT_ERROR_TITLE_MESSAGE = "通信に失敗しました。\n再接続しますか？\n";
    static constexpr const char* DI_CONECT_ERROR_DOMAIN_MESSAGE =
        "再接続しない場合は、\nランキング送信などは次回起動時にお願い致します。";
    static constexpr const char* DI_RECONECT_STR = "再接続";
    static constexpr const char* DI_NO_RECONECT_STR = "再接続しない";

    static constexpr const char* DI_UPDATE_TITLE_STR = "アプリアップデート";
    static constexpr const char* DI_UPDATE_MESSAGE_STR = "アプリが更新されています。最新の状態に更新してください。";
    static constexpr const char* DI_SERVER_ERROR_TITLE_STR = "サーバーエラー:STATUS ";
    static constexpr const char* DI_MAINTENANCE_MESSAGE_STR =
        "サーバーメンテナンス中です。メンテナンス終了後に通信をしてください。";
    static constexpr const char* DI_SERVER_ERROR_MESSAGE_STR =
        "サーバーにアクセスできませんでした。ランキング送信などは次回起動時にお願い致します。";

    static constexpr const char* DI_CONECT_SUCESS_TROPHY = "トロフィー情報送信完了";
    static constexpr const char* DI_TROPHY_NO_CONECT_1_STR = "トロフィー情報送信失敗";
    static constexpr const char* DI_TROPHY_NO_CONECT_2_STR = "トロフィー情報送信には\n\nVrim！登録が必要です｡";
    static constexpr const char* DI_CONECT_SUCESS_SCORE = "スコア送信完了";
    static constexpr const char* DI_SCORE_NO_CONECT_1_STR = "スコア送信失敗";
    static constexpr const char* DI_SCORE_NO_CONECT_2_STR = "スコア送信にはVrim！登録が必要です｡";

    static constexpr const char* DI_LINK_CODE_TITLE_STR = "Vrim！未連携";
    static constexpr const char* DI_LINK_CODE_MESSAGE_STR = "Vrim！と未連携です。連携コードを入力しますか？";
    static constexpr const char* DI_APP_START_TITLE_STR = "Vrim！アプリ起動";
    static constexpr const char* DI_APP_START_MESSAGE_STR = "Vrim！アプリがインストールされています。起動しますか？";
    static constexpr const char* DI_APP_MISSING_TITLE_STR = "Vrim！起動失敗";
    static constexpr const char* DI_APP_MISSING_MESSAGE_STR =
        "他端末のVrim!に連携されているか､Vrim!がインストールされていません｡<BR>Vrim!のインストールはこちら↓";

    static constexpr const char* DI_TERMS_TITLE_STR = "利用規約画面";
    static constexpr const char* DI_TERMS_MESSAGE_STR = "利用規約画面へ遷移します。";
    static constexpr const char* DI_TERMS_ERROR_MESSAGE_STR =
        "サーバーに接続できませんでした。\n電波状態の良い状況で再度お試し下さい。";

    // The service cannot serve a feature the player asks for.
    static constexpr const char* DI_NO_SERVICE_TITLE_STR = "Vrim！";
    static constexpr const char* DI_NOT_CONFIGURED_MESSAGE_STR =
        "Vrim！サーバーが設定されていないため、\nこの機能は使えません。";
    static constexpr const char* DI_UNAVAILABLE_MESSAGE_STR =
        "今回の起動ではVrim！サーバーに接続できません。\nランキング送信などは次回起動時にお願い致します。";
    static constexpr const char* DI_NO_DEVICE_MESSAGE_STR = "端末の情報を読み取れないため、\n通信できませんでした。";

    static constexpr const char* DI_YES_STR = "はい";
    static constexpr const char* DI_NO_STR = "いいえ";
    static constexpr const char* DI_OK_STR = "OK";
    static constexpr const char* DI_CLOSE_STR = "閉じる";
    static constexpr const char* DI_STORE_STR = "ストアへ";
};

}  // namespace tesk
