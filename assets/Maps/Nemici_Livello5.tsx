<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello5" tilewidth="64" tileheight="64" tilecount="6" columns="4">
 <image source="Sfondo_Livello5.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.6"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="790"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.34"/>
    <property name="velocitaMassima" value="2.02"/>
   </properties>
  </tile>
  <tile id="1" type="NavettaVentaglio">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.6"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1580"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.12"/>
    <property name="velocitaMassima" value="1.57"/>
   </properties>
  </tile>
  <tile id="2" type="NavettaSerpente">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.6"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1850"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.28"/>
   </properties>
  </tile>
  <tile id="3" type="ArieteKamikaze">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="2.4"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1320"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="2"/>
    <property name="velocita" value="5.04"/>
    <property name="velocitaMassima" value="6.16"/>
   </properties>
  </tile>
  <tile id="4" type="CorazzataPesante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="10.8"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="3170"/>
    <property name="puntiColpo" value="15"/>
    <property name="dropMin" value="2"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="0.56"/>
    <property name="velocitaMassima" value="0.78"/>
   </properties>
  </tile>
  <tile id="5" type="boss_Eclissi">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="186"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="31400"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.1"/>
   </properties>
  </tile>
</tileset>
